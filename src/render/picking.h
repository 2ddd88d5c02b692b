// Picking: a click into a view becomes a ray through the geometry that is drawn there (object
// vertices as they are at the current progress, empty-object and light icons, the camera body
// in the editor views); the nearest hit is selected and its host tree item returned.
#pragma once

#include <vector>

#include "mirq/MirqMath.h"

class CEffectCore;
struct _TREEITEM;

namespace mirq {

class RenderContext;

struct PickHit {
  enum Kind { kCamera = 0, kObject = 1, kLight = 2 };
  int kind;
  int index;        // in the effect's objects or lights; -1 for the camera
  float nearness;   // 0 at the ray's far end, 1 at its start
};

// The ray of a click at x, y (0..1 of the client area) in a view, in world space: from start
// through second.
struct PickRay {
  D3DXVECTOR3 start;
  D3DXVECTOR3 second;
};

// The hits of a ray with the effect's things, in the order they were found: objects as they
// stand at currentProgress, lights at frameProgress (both 0..1).
std::vector<PickHit> CollectHits(const CEffectCore& effect, const PickRay& ray, int view, float frameProgress,
                                 float currentProgress);

// The whole of a click: the ray for the view at progress (0..100), the hits, the selection
// flags and the picked index (-1 the camera, -2 nothing). Returns the selected thing's tree
// item, or null; invalid arguments return null and change nothing.
_TREEITEM* Choose(RenderContext& context, CEffectCore& effect, float x, float y, int view, int progress,
                  int& pickedIndex);

}  // namespace mirq
