// mirqoverlay: a video filter that lays a title effect over its video, which is channel 1
// for an effect that shows one.
#pragma once

#include <gst/gst.h>

G_BEGIN_DECLS

GType mirq_overlay_get_type(void);

G_END_DECLS
