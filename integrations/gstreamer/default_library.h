// The library an element uses when its library property is unset: $MIRQ_APP_DIR, else the
// library installed beside the plugin or written into its build tree; empty when none is.
#pragma once

#include <string>

namespace mirq_gst {

std::string DefaultLibrary();

}  // namespace mirq_gst
