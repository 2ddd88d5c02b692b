#include "edit_handles.h"

#include <GLFW/glfw3.h>

#include <algorithm>

namespace mirq_tool {
namespace {

constexpr float kSceneWidth = 10;       // units across the viewport, as the side and top views start
constexpr float kDegreesPerPixel = 0.5f;
constexpr float kScalePerPixel = 0.01f;

}  // namespace

HandleMode HandleModeOf(int mods) {
  if (mods & GLFW_MOD_SHIFT) return HandleMode::kMove;
  if (mods & GLFW_MOD_CONTROL) return HandleMode::kTurn;
  if (mods & GLFW_MOD_ALT) return HandleMode::kScale;
  return HandleMode::kNone;
}

TrackValue Dragged(const TrackValue& start, HandleMode mode, int view, double dx, double dy, int width) {
  TrackValue value = start;
  const float right = static_cast<float>(dx), down = static_cast<float>(dy);
  switch (mode) {
    case HandleMode::kMove: {
      const float units = kSceneWidth / static_cast<float>(std::max(width, 1));
      // Across the view and up it: z and y from the side, x and z from the top, x and y else.
      const int across = view == 2 ? 2 : 0, up = view == 3 ? 2 : 1;
      value[across] += right * units;
      value[up] -= down * units;
      break;
    }
    case HandleMode::kTurn:
      value[4] += right * kDegreesPerPixel;
      value[3] += down * kDegreesPerPixel;
      break;
    case HandleMode::kScale: {
      const float factor = std::max(0.01f, 1 - down * kScalePerPixel);
      for (int axis = 6; axis < 9; ++axis) value[axis] = start[axis] * factor;
      break;
    }
    case HandleMode::kNone: break;
  }
  return value;
}

}  // namespace mirq_tool
