// One frame of the current effect in one view: the effect camera (view 0) or an editor view
// (1 perspective, 2 side, 3 top) with its helpers, presented to a window or kept for ReadFrame.
#pragma once

#include "mirq/MirqTypes.h"

class CEffectCore;

namespace mirq {

class RenderContext;

// E_FAIL, drawing nothing, for a view outside 0..3 or a progress outside 0..100.
long RenderFrame(RenderContext& context, CEffectCore& effect, int view, float progress, MirqWindow window);

}  // namespace mirq
