// The handles drawn on the selection, as lines on the viewport: three arrows to move it along
// an axis, three rings to turn it about one, three boxes to scale it along one. Where they are
// follows the view's own projection (the effect camera in view 0), so a drag along a handle
// keeps the selection under the pointer. Pixels are the viewport's, from its top left.
#pragma once

#include <mirq/MirqMath.h>

#include <optional>
#include <vector>

#include "edit/scene_ref.h"
#include "edit/track.h"

class CEffectInf;

namespace mirq_tool {

enum class HandleMode { kNone, kMove, kTurn, kScale };

struct Projection {
  D3DXMATRIX view, projection;
  int width = 1, height = 1;  // the viewport's pixels
};

// As the engine renders view 0 at frame: the effect camera's path and field of view.
std::optional<Projection> CameraProjection(CEffectInf* effect, int frame, int width, int height);
// The side (2) or top (3) view panned by pan from where it starts, orthoWidth units across.
Projection OrthoProjection(int view, D3DXVECTOR2 pan, float orthoWidth, int width, int height);

// Where a thing stands: its origin in the world, the world directions a unit change of its
// position moves it along (its parent's axes) and those of its own axes, which it scales along.
struct HandleFrame {
  D3DXVECTOR3 pivot;
  D3DXVECTOR3 moveAxes[3];
  D3DXVECTOR3 ownAxes[3];
};
std::optional<HandleFrame> FrameOf(CEffectInf* effect, const SceneRef& thing, int frame);

struct Stroke {
  D3DXVECTOR2 from, to;
  int axis;  // 0 x, 1 y, 2 z
  bool box;  // a small filled square at to
};

// The lines of the handles for mode; none when the pivot is behind the eye.
std::vector<Stroke> Strokes(const HandleFrame& frame, const Projection& projection, HandleMode mode);
// The axis of the handle within reach of the pointer, the nearest one.
std::optional<int> PickAxis(const std::vector<Stroke>& strokes, D3DXVECTOR2 pointer);

// The path value (position, degrees, scale) after the pointer went from one point to another
// holding the handle of axis.
TrackValue DragAlong(const TrackValue& start, const HandleFrame& frame, const Projection& projection,
                     HandleMode mode, int axis, D3DXVECTOR2 from, D3DXVECTOR2 to);

// Where a world point shows; none behind the eye.
std::optional<D3DXVECTOR2> OnScreen(const Projection& projection, const D3DXVECTOR3& point);

}  // namespace mirq_tool
