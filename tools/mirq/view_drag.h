// A mouse button held over the viewport: a click until the pointer leaves a few pixels round
// where it was pressed, a drag after, which moves the view's camera unless the window puts it
// to another use.
#pragma once

#include "view_input.h"

namespace mirq_tool {

class ViewNavigation;
struct ViewportRect;

struct PointerDrag {
  int button = -1;  // none held
  double startX = 0, startY = 0, lastX = 0, lastY = 0;
  bool moved = false;

  bool held() const { return button >= 0; }
  void Press(const InputEvent& press);
  // False while nothing is held or the pointer is still within a click's reach; first is set
  // the time it leaves it.
  bool Moves(double x, double y, bool& first);
  // The view's camera moved by the pointer's motion since the last.
  void Navigate(ViewNavigation& navigation, int view, const ViewportRect& rect, double x, double y);
  // The held button let go: true when that was a left click, not a drag. Nothing is held after.
  bool Release(const InputEvent& release);
};

}  // namespace mirq_tool
