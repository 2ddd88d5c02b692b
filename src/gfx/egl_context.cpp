#include "gfx/egl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "gfx/live_objects.h"

namespace mirq::gfx {
namespace {

std::string EglFailure(const char* what) {
  char text[96];
  std::snprintf(text, sizeof text, "%s failed (EGL error 0x%04X)", what, static_cast<unsigned>(eglGetError()));
  return text;
}

bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  const size_t length = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length) {
    const bool starts = p == list || p[-1] == ' ';
    const bool ends = p[length] == ' ' || p[length] == '\0';
    if (starts && ends) return true;
  }
  return false;
}

// An invalid window id must fail the call, not end the process as Xlib's default handler does.
class XErrorTrap {
 public:
  explicit XErrorTrap(Display* display) : display_(display) {
    caught() = false;
    previous_ = XSetErrorHandler(&XErrorTrap::Handle);
  }
  ~XErrorTrap() { XSetErrorHandler(previous_); }
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;
  bool failed() {
    XSync(display_, False);
    return caught();
  }

 private:
  static bool& caught() {
    static bool value = false;
    return value;
  }
  static int Handle(Display*, XErrorEvent*) {
    caught() = true;
    return 0;
  }
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

EGLContext CreateCoreContext(EGLDisplay display, EGLConfig config) {
  static constexpr EGLint kVersions[][2] = {{4, 5}, {3, 3}};
  for (const auto& version : kVersions) {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, version[0],
                                 EGL_CONTEXT_MINOR_VERSION, version[1],
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
    if (context != EGL_NO_CONTEXT) return context;
  }
  return EGL_NO_CONTEXT;
}

}  // namespace

struct EglContext::State {
  Display* xDisplay = nullptr;
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLConfig config = nullptr;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface pbuffer = EGL_NO_SURFACE;
  EGLSurface current = EGL_NO_SURFACE;  // the surface the context was last made current on
  std::vector<std::pair<MirqWindow, EGLSurface>> windows;

  ~State() {
    if (display != EGL_NO_DISPLAY) {
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      for (auto& [window, surface] : windows) eglDestroySurface(display, surface);
      if (pbuffer != EGL_NO_SURFACE) eglDestroySurface(display, pbuffer);
      if (context != EGL_NO_CONTEXT) {
        eglDestroyContext(display, context);
        CountGlObject(GlObjectKind::Context, -1);
      }
      // EGL displays are process-wide and the next context reuses them, so they are not
      // terminated: that would unload Mesa's driver only to load it again.
      eglReleaseThread();
    }
  }

  bool ChooseConfig(EGLint surfaceType, std::string* error) {
    const EGLint attributes[] = {EGL_SURFACE_TYPE, surfaceType, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    EGLint count = 0;
    if (!eglChooseConfig(display, attributes, &config, 1, &count) || count == 0) {
      *error = "no EGL configuration for OpenGL";
      return false;
    }
    return true;
  }

  bool MakeContext(std::string* error) {
    if (!eglBindAPI(EGL_OPENGL_API)) {
      *error = EglFailure("eglBindAPI(OpenGL)");
      return false;
    }
    context = CreateCoreContext(display, config);
    if (context == EGL_NO_CONTEXT) {
      *error = EglFailure("creating an OpenGL 4.5 or 3.3 core context");
      return false;
    }
    CountGlObject(GlObjectKind::Context, +1);
    return true;
  }

  EGLSurface WindowSurface(MirqWindow window, std::string* error) {
    for (auto& [id, surface] : windows)
      if (id == window) return surface;
    XErrorTrap trap(xDisplay);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(xDisplay, window, &attributes) || trap.failed()) {
      *error = "not an X11 window: " + std::to_string(window);
      return EGL_NO_SURFACE;
    }
    EGLSurface surface = eglCreateWindowSurface(display, config, window, nullptr);
    if (surface == EGL_NO_SURFACE || trap.failed()) {
      *error = EglFailure("eglCreateWindowSurface");
      return EGL_NO_SURFACE;
    }
    windows.emplace_back(window, surface);
    return surface;
  }
};

namespace {

std::string OpenHeadless(EglContext::State& s) {
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    s.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (s.display != EGL_NO_DISPLAY && !eglInitialize(s.display, nullptr, nullptr)) s.display = EGL_NO_DISPLAY;
  }
  if (s.display == EGL_NO_DISPLAY) {
    s.display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (s.display == EGL_NO_DISPLAY) return EglFailure("eglGetDisplay");
    if (!eglInitialize(s.display, nullptr, nullptr)) {
      s.display = EGL_NO_DISPLAY;
      return EglFailure("eglInitialize");
    }
  }
  std::string error;
  if (!s.ChooseConfig(EGL_PBUFFER_BIT, &error) || !s.MakeContext(&error)) return error;
  // Every frame goes into the engine's own framebuffers; a surface is only needed where
  // the display cannot make a context current without one.
  if (!HasExtension(eglQueryString(s.display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
    const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    s.pbuffer = eglCreatePbufferSurface(s.display, s.config, size);
    if (s.pbuffer == EGL_NO_SURFACE) return EglFailure("eglCreatePbufferSurface");
  }
  if (!eglMakeCurrent(s.display, s.pbuffer, s.pbuffer, s.context)) return EglFailure("eglMakeCurrent");
  s.current = s.pbuffer;
  return {};
}

// One X connection for the process, like the EGL display made on it, which stays initialised.
Display* SharedXDisplay() {
  static Display* display = XOpenDisplay(nullptr);
  return display;
}

std::string OpenOnWindow(EglContext::State& s, MirqWindow window) {
  s.xDisplay = SharedXDisplay();
  if (!s.xDisplay) return "cannot open the X display";
  if (HasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_KHR_platform_x11"))
    s.display = eglGetPlatformDisplay(EGL_PLATFORM_X11_KHR, s.xDisplay, nullptr);
  else
    s.display = eglGetDisplay(reinterpret_cast<EGLNativeDisplayType>(s.xDisplay));
  if (s.display == EGL_NO_DISPLAY) return EglFailure("getting the EGL display of the X server");
  if (!eglInitialize(s.display, nullptr, nullptr)) {
    s.display = EGL_NO_DISPLAY;
    return EglFailure("eglInitialize");
  }
  std::string error;
  if (!s.ChooseConfig(EGL_WINDOW_BIT, &error) || !s.MakeContext(&error)) return error;
  EGLSurface surface = s.WindowSurface(window, &error);
  if (surface == EGL_NO_SURFACE) return error;
  if (!eglMakeCurrent(s.display, surface, surface, s.context)) return EglFailure("eglMakeCurrent");
  s.current = surface;
  return {};
}

}  // namespace

EglContext::EglContext(std::unique_ptr<State> state) : state_(std::move(state)) {}
EglContext::~EglContext() = default;

std::unique_ptr<EglContext> EglContext::Create(MirqWindow window, std::string* error) {
  auto state = std::make_unique<State>();
  std::string failure = window == 0 ? OpenHeadless(*state) : OpenOnWindow(*state, window);
  if (!failure.empty()) {
    if (error) *error = std::move(failure);
    return nullptr;
  }
  return std::unique_ptr<EglContext>(new EglContext(std::move(state)));
}

bool EglContext::onWindowSystem() const { return state_->xDisplay != nullptr; }

bool EglContext::BindWindow(MirqWindow window, int* width, int* height, std::string* error) {
  std::string failure;
  if (!onWindowSystem()) {
    failure = "the context was made headless and cannot present to a window";
  } else if (EGLSurface surface = state_->WindowSurface(window, &failure); surface != EGL_NO_SURFACE) {
    const bool bound = eglMakeCurrent(state_->display, surface, surface, state_->context);
    if (bound) state_->current = surface;
    if (bound && eglQuerySurface(state_->display, surface, EGL_WIDTH, width) &&
        eglQuerySurface(state_->display, surface, EGL_HEIGHT, height))
      return true;
    failure = EglFailure("binding the window surface");
  }
  if (error) *error = std::move(failure);
  return false;
}

bool EglContext::MakeCurrent(std::string* error) {
  const State& s = *state_;
  if (eglGetCurrentContext() == s.context && eglGetCurrentSurface(EGL_DRAW) == s.current) return true;
  if (eglMakeCurrent(s.display, s.current, s.current, s.context)) return true;
  if (error) *error = EglFailure("making the engine's context current");
  return false;
}

bool EglContext::SwapWindow(MirqWindow window, std::string* error) {
  for (auto& [id, surface] : state_->windows) {
    if (id != window) continue;
    if (eglSwapBuffers(state_->display, surface)) return true;
    if (error) *error = EglFailure("eglSwapBuffers");
    return false;
  }
  if (error) *error = "the window was never bound";
  return false;
}

}  // namespace mirq::gfx
