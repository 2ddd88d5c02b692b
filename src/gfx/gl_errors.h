// GL errors go to the user-message sink, never to nowhere. Internal to src/gfx.
#pragma once

namespace mirq::gfx {

// Reports every pending GL error with the place it was noticed; true when there was none.
bool ReportGlErrors(const char* where);

}  // namespace mirq::gfx
