// Mouse and key events of the viewer's window, queued as GLFW reports them. A press and its
// release that arrive within one frame stay two events, so a quick click or key is not lost.
#pragma once

#include <vector>

struct GLFWwindow;

namespace mirq_tool {

struct InputEvent {
  enum class Type { kPress, kRelease, kMove, kWheel, kKey } type;
  int button = 0;  // mouse button, or the key for kKey
  int mods = 0;    // GLFW modifier bits
  double x = 0, y = 0;  // pointer in window pixels
  double notches = 0;   // kWheel: positive away from the user
};

class InputQueue {
 public:
  // Installs the queue's callbacks; call before the controls install theirs, which then pass
  // every event on to these.
  explicit InputQueue(GLFWwindow* window);
  std::vector<InputEvent> Take();

 private:
  static InputQueue& Of(GLFWwindow* window);
  static void Button(GLFWwindow* window, int button, int action, int mods);
  static void Cursor(GLFWwindow* window, double x, double y);
  static void Scroll(GLFWwindow* window, double dx, double dy);
  static void Key(GLFWwindow* window, int key, int scancode, int action, int mods);
  std::vector<InputEvent> events_;
  double x_ = 0, y_ = 0;
  bool moved_ = false;
};

}  // namespace mirq_tool
