// How a view sees the effect: the view and projection matrices of view 0 (the effect camera)
// and of the editor views, shared by drawing and picking so the user picks what is drawn.
#pragma once

#include "mirq/MirqMath.h"

class CEffectCore;

namespace mirq {

class RenderContext;
class SharedResources;

struct ViewMatrices {
  D3DXMATRIX view;
  D3DXMATRIX projection;
};

// The effect camera's field of view at progress 0..1; its frustum lines go to the shared
// buffer when there is one.
float PrepareFrustum(CEffectCore& effect, SharedResources* shared, float progress);

// View 0 looks through the effect camera with fieldOfView; views 1..3 through the view
// cameras, which must exist.
ViewMatrices ViewAndProjection(RenderContext& context, const CEffectCore& effect, int view, float fieldOfView,
                               float aspect);

}  // namespace mirq
