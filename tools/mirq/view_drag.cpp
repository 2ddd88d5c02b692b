#include "view_drag.h"

#include <GLFW/glfw3.h>

#include <cmath>

#include "view_navigation.h"
#include "view_window.h"

namespace mirq_tool {
namespace {

constexpr double kClickSlop = 4;  // pixels a press may move and still be a click

}  // namespace

void PointerDrag::Press(const InputEvent& press) {
  button = press.button;
  startX = lastX = press.x;
  startY = lastY = press.y;
  moved = false;
}

bool PointerDrag::Moves(double x, double y, bool& first) {
  if (!held()) return false;
  if (!moved && std::hypot(x - startX, y - startY) <= kClickSlop) return false;
  first = !moved;
  moved = true;
  return true;
}

void PointerDrag::Navigate(ViewNavigation& navigation, int view, const ViewportRect& rect, double x, double y) {
  navigation.Drag(view, button != GLFW_MOUSE_BUTTON_LEFT, x - lastX, y - lastY, rect.width, rect.height);
  lastX = x, lastY = y;
}

bool PointerDrag::Release(const InputEvent& release) {
  const bool click = !moved && release.button == GLFW_MOUSE_BUTTON_LEFT;
  button = -1;
  return click;
}

}  // namespace mirq_tool
