#include "context_release.h"

#include <EGL/egl.h>

namespace mirq_gst {

void ReleaseCurrentContext() {
  // The current context is kept per client API; the engine's is desktop OpenGL.
  if (!eglBindAPI(EGL_OPENGL_API) || eglGetCurrentContext() == EGL_NO_CONTEXT) return;
  eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

}  // namespace mirq_gst
