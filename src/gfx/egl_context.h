// EglContext: the EGL display, the OpenGL context and the surfaces frames are shown on.
//
// Headless (window 0): a surfaceless Mesa display, or the default display with a 1x1
// pbuffer where surfaceless is not offered; the engine draws into its own framebuffers.
// Window: an X11 display connection and one window surface per window presented to.
// The context is OpenGL 4.5 core, else 3.3 core; the device checks what it needs on top.
// Knows nothing about GL resources.
#pragma once

#include <memory>
#include <string>

#include "mirq/MirqTypes.h"

namespace mirq::gfx {

class EglContext {
 public:
  // window 0 makes a headless context; otherwise the context is made on the window's
  // X server (the DISPLAY environment variable) and that window's surface is current.
  static std::unique_ptr<EglContext> Create(MirqWindow window, std::string* error);
  ~EglContext();
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

  bool onWindowSystem() const;
  // Makes the window's surface current (made on first use) and gives its size in pixels.
  bool BindWindow(MirqWindow window, int* width, int* height, std::string* error);
  // Shows the current window surface's default framebuffer.
  bool SwapWindow(MirqWindow window, std::string* error);
  // Makes the context current again on the surface it last drew on: a host may have made a
  // context of its own current on the thread since.
  bool MakeCurrent(std::string* error);

 struct State;  // the EGL and X11 handles, defined in egl_context.cpp

 private:
  explicit EglContext(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace mirq::gfx
