#include "view_window.h"

#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3.h>
#include <GLFW/glfw3native.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>

namespace mirq_tool {
namespace {

std::string& LastGlfwError() {
  static std::string text;
  return text;
}

void KeepGlfwError(int, const char* description) { LastGlfwError() = description ? description : "unknown error"; }

std::string NoDisplayReason() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return "view needs a display, and DISPLAY is not set";
  return std::string("cannot open the display ") + display + " (" + LastGlfwError() + ")";
}

}  // namespace

std::unique_ptr<ViewWindow> ViewWindow::Open(const std::string& title, int width, int height, std::string& error) {
  glfwSetErrorCallback(KeepGlfwError);
  if (!glfwInit()) {
    error = NoDisplayReason();
    return nullptr;
  }
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  GLFWwindow* window = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  if (!window) {
    error = "cannot open a window: " + LastGlfwError();
    glfwTerminate();
    return nullptr;
  }
  Display* display = glfwGetX11Display();
  const Window child = XCreateSimpleWindow(display, glfwGetX11Window(window), 0, 0, 1, 1, 0,
                                           BlackPixel(display, DefaultScreen(display)),
                                           BlackPixel(display, DefaultScreen(display)));
  XMapWindow(display, child);
  // The engine reaches the child through a connection of its own: it must exist on the server.
  XSync(display, False);
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  return std::unique_ptr<ViewWindow>(new ViewWindow(window, child));
}

ViewWindow::~ViewWindow() {
  XDestroyWindow(glfwGetX11Display(), child_);
  glfwDestroyWindow(window_);
  glfwTerminate();
}

void ViewWindow::Show() { glfwShowWindow(window_); }

bool ViewWindow::PlaceViewport(int panelWidth) {
  int width = 0, height = 0;
  glfwGetFramebufferSize(window_, &width, &height);
  const ViewportRect placed{panelWidth, 0, std::max(1, width - panelWidth), std::max(1, height)};
  if (placed.x == rect_.x && placed.y == rect_.y && placed.width == rect_.width && placed.height == rect_.height)
    return false;
  rect_ = placed;
  Display* display = glfwGetX11Display();
  XMoveResizeWindow(display, child_, rect_.x, rect_.y, static_cast<unsigned>(rect_.width),
                    static_cast<unsigned>(rect_.height));
  XSync(display, False);
  return true;
}

void ViewWindow::SetTitle(const std::string& title) { glfwSetWindowTitle(window_, title.c_str()); }

void ViewWindow::UseControlsContext() { glfwMakeContextCurrent(window_); }

}  // namespace mirq_tool
