#include "view_input.h"

#include <GLFW/glfw3.h>

#include <utility>

namespace mirq_tool {

InputQueue::InputQueue(GLFWwindow* window) {
  glfwSetWindowUserPointer(window, this);
  glfwSetMouseButtonCallback(window, &InputQueue::Button);
  glfwSetCursorPosCallback(window, &InputQueue::Cursor);
  glfwSetScrollCallback(window, &InputQueue::Scroll);
  glfwSetKeyCallback(window, &InputQueue::Key);
}

std::vector<InputEvent> InputQueue::Take() { return std::exchange(events_, {}); }

InputQueue& InputQueue::Of(GLFWwindow* window) { return *static_cast<InputQueue*>(glfwGetWindowUserPointer(window)); }

void InputQueue::Button(GLFWwindow* window, int button, int action, int mods) {
  InputQueue& queue = Of(window);
  // Where the motions before it left the pointer: asking the server instead gives where the
  // pointer is by the time a busy window reads the press. A press with no motion before it
  // asks.
  if (!queue.moved_) glfwGetCursorPos(window, &queue.x_, &queue.y_);
  const auto type = action == GLFW_PRESS ? InputEvent::Type::kPress : InputEvent::Type::kRelease;
  queue.events_.push_back({type, button, mods, queue.x_, queue.y_});
}

void InputQueue::Cursor(GLFWwindow* window, double x, double y) {
  InputQueue& queue = Of(window);
  queue.x_ = x, queue.y_ = y;
  queue.moved_ = true;
  queue.events_.push_back({InputEvent::Type::kMove, 0, 0, x, y});
}

void InputQueue::Scroll(GLFWwindow* window, double, double dy) {
  InputQueue& queue = Of(window);
  queue.events_.push_back({InputEvent::Type::kWheel, 0, 0, queue.x_, queue.y_, dy});
}

void InputQueue::Key(GLFWwindow* window, int key, int, int action, int mods) {
  if (action == GLFW_RELEASE) return;
  Of(window).events_.push_back({InputEvent::Type::kKey, key, mods, 0, 0});
}

}  // namespace mirq_tool
