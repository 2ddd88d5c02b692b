// The "mirq" debug category: the elements' own log and every message the engine shows.
#pragma once

#include <gst/gst.h>

GST_DEBUG_CATEGORY_EXTERN(mirq_debug);
