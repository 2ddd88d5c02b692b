// The viewer's window: a GLFW window whose own OpenGL context draws the controls, and an X11
// child window over the viewport area that the engine presents its frames to with its own
// context. Both contexts are EGL, so one process does not mix GLX and EGL on one connection.
#pragma once

#include <mirq/MirqTypes.h>

#include <memory>
#include <string>

struct GLFWwindow;

namespace mirq_tool {

struct ViewportRect {
  int x = 0, y = 0, width = 1, height = 1;  // in the GLFW window's pixels, from the top left
  bool Contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

class ViewWindow {
 public:
  // Null and the reason when there is no X display or no window can be made. The window stays
  // hidden until Show, so a file that does not load never flashes one up.
  static std::unique_ptr<ViewWindow> Open(const std::string& title, int width, int height, std::string& error);
  ~ViewWindow();
  ViewWindow(const ViewWindow&) = delete;
  ViewWindow& operator=(const ViewWindow&) = delete;

  void Show();
  GLFWwindow* glfw() const { return window_; }
  // The child window the engine renders into; it selects no input, so clicks reach the parent.
  MirqWindow viewport() const { return child_; }
  // Moves the child to cover the window right of a panel panelWidth pixels wide. True when its
  // size changed.
  bool PlaceViewport(int panelWidth);
  const ViewportRect& viewportRect() const { return rect_; }
  void SetTitle(const std::string& title);
  // Makes the controls' context current again after the engine drew with its own.
  void UseControlsContext();

 private:
  ViewWindow(GLFWwindow* window, MirqWindow child) : window_(window), child_(child) {}
  GLFWwindow* window_;
  MirqWindow child_;
  ViewportRect rect_;
};

}  // namespace mirq_tool
