// Dear ImGui on the window's own context, for as long as a window with controls runs.
#pragma once

struct GLFWwindow;

namespace mirq_tool {

class Controls {
 public:
  explicit Controls(GLFWwindow* window);
  ~Controls();
  Controls(const Controls&) = delete;
  Controls& operator=(const Controls&) = delete;
  bool ok() const { return opengl_; }

 private:
  GLFWwindow* window_;
  bool glfw_ = false, opengl_ = false;
};

}  // namespace mirq_tool
