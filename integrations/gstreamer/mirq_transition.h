// mirqtransition: a video aggregator that draws a transition from its sink_0 (channel 1) to
// its sink_1 (channel 2).
#pragma once

#include <gst/gst.h>

G_BEGIN_DECLS

GType mirq_transition_get_type(void);

G_END_DECLS
