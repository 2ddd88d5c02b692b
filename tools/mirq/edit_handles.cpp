#include "edit_handles.h"

#include <GLFW/glfw3.h>

#include <algorithm>

#include "view_navigation.h"
#include "view_window.h"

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

void DrawnHandles::Show(CEffectInf* effect, const SceneRef& thing, HandleMode mode, int view, int frame,
                        const ViewportRect& rect, const ViewNavigation& navigation) {
  left_ = rect.x, top_ = rect.y;
  mode_ = mode;
  // The perspective editor view turns in the engine alone; it keeps the modifier drags.
  projection_ = view == 0   ? CameraProjection(effect, frame, rect.width, rect.height)
                : view >= 2 ? std::optional(OrthoProjection(view, navigation.Pan(view), navigation.OrthoWidth(view),
                                                            rect.width, rect.height))
                            : std::nullopt;
  frame_ = FrameOf(effect, thing, frame);
  // Lights and the camera do not scale.
  const bool scales = thing.kind == SceneRef::Kind::kObject || mode != HandleMode::kScale;
  strokes_ = projection_ && frame_ && scales ? Strokes(*frame_, *projection_, mode) : std::vector<Stroke>{};
  overlay_.Show(strokes_, rect.width, rect.height);
}

bool DrawnHandles::Grab(double x, double y) {
  held_.reset();
  if (!projection_ || !frame_) return false;
  from_ = D3DXVECTOR2(static_cast<float>(x - left_), static_cast<float>(y - top_));
  held_ = PickAxis(strokes_, from_);
  heldMode_ = mode_;
  heldProjection_ = *projection_;
  heldFrame_ = *frame_;
  return held_.has_value();
}

TrackValue DrawnHandles::DragTo(const TrackValue& start, double x, double y) const {
  if (!held_) return start;
  const D3DXVECTOR2 to(static_cast<float>(x - left_), static_cast<float>(y - top_));
  return DragAlong(start, heldFrame_, heldProjection_, heldMode_, *held_, from_, to);
}

void DrawnHandles::Let() { held_.reset(); }

}  // namespace mirq_tool
