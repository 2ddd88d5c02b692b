// The selection moved, turned or scaled in the view. Handles drawn on it (arrows, rings and
// boxes, one of each per axis) are dragged along their axis; Shift+drag still moves it in the
// view's plane, Ctrl+drag turns it and Alt+drag scales it. Each drag is keyed at the progress.
#pragma once

#include <mirq/MirqTypes.h>

#include <optional>
#include <vector>

#include "edit/handle_geometry.h"
#include "edit/track.h"
#include "edit_handle_overlay.h"

class CEffectInf;

namespace mirq_tool {

class ViewNavigation;
struct ViewportRect;

// The mode GLFW modifier bits at the press choose.
HandleMode HandleModeOf(int mods);

// The path value after a modifier drag of dx, dy pixels from start, in a viewport width
// pixels wide showing view (the side view looks along x, the top view down y).
TrackValue Dragged(const TrackValue& start, HandleMode mode, int view, double dx, double dy, int width);

// The drawn handles: shown after every frame, grabbed by a press on one of them.
class DrawnHandles {
 public:
  explicit DrawnHandles(MirqWindow viewport) : overlay_(viewport) {}

  // The handles of thing as view shows it at frame, or none (mode kNone, view 1, nothing).
  void Show(CEffectInf* effect, const SceneRef& thing, HandleMode mode, int view, int frame,
            const ViewportRect& rect, const ViewNavigation& navigation);
  // A press at a window pixel: true when it holds a handle, which the drag then follows.
  bool Grab(double x, double y);
  HandleMode held() const { return held_ ? heldMode_ : HandleMode::kNone; }
  // The path value with the pointer at a window pixel, from start where the press was.
  TrackValue DragTo(const TrackValue& start, double x, double y) const;
  void Let();

 private:
  HandleOverlay overlay_;
  HandleMode mode_ = HandleMode::kNone;
  std::optional<Projection> projection_;
  std::optional<HandleFrame> frame_;
  std::vector<Stroke> strokes_;
  double left_ = 0, top_ = 0;  // the viewport in the window
  // What the press held: the axis, where it was and the handles and view as they were then.
  std::optional<int> held_;
  HandleMode heldMode_ = HandleMode::kNone;
  D3DXVECTOR2 from_;
  Projection heldProjection_;
  HandleFrame heldFrame_;
};

}  // namespace mirq_tool
