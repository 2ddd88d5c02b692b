// The engine leaves its GL context current on the thread that last drew. A pipeline may move
// an element to another streaming thread (or stop it from the application's), and EGL refuses
// a context that is still current elsewhere, so the elements let go of it after each use.
#pragma once

namespace mirq_gst {

void ReleaseCurrentContext();

}  // namespace mirq_gst
