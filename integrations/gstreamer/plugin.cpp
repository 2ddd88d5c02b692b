// The "mirq" plugin: its elements and the debug category the engine's messages go to.
#include <gst/gst.h>

#include "debug_category.h"
#include "engine_messages.h"
#include "mirq_overlay.h"
#include "mirq_transition.h"

GST_DEBUG_CATEGORY(mirq_debug);

namespace {

gboolean PluginInit(GstPlugin* plugin) {
  GST_DEBUG_CATEGORY_INIT(mirq_debug, "mirq", 0, "Mirq elements and the engine's messages");
  mirq_gst::LogEngineMessages();
  return gst_element_register(plugin, "mirqtransition", GST_RANK_NONE, mirq_transition_get_type()) &&
         gst_element_register(plugin, "mirqoverlay", GST_RANK_NONE, mirq_overlay_get_type());
}

}  // namespace

GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, mirq, "3D transitions and titles drawn by the Mirq engine",
                  PluginInit, MIRQ_VERSION, "Proprietary", "Mirq", "https://mirq.invalid")
