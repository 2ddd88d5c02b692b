#include "view_controls.h"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

namespace mirq_tool {

Controls::Controls(GLFWwindow* window) : window_(window) {
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // nothing written to the user's folder
  ImGui::StyleColorsDark();
  // The panel is the only part of the window's own picture that shows: it must cover it.
  ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w = 1.0f;
  glfw_ = ImGui_ImplGlfw_InitForOpenGL(window, true);
  opengl_ = glfw_ && ImGui_ImplOpenGL3_Init("#version 330 core");
}

Controls::~Controls() {
  glfwMakeContextCurrent(window_);
  if (opengl_) ImGui_ImplOpenGL3_Shutdown();
  if (glfw_) ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
}

}  // namespace mirq_tool
