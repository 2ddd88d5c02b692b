// Puts a RenderState into GL, only what differs from the previous one. Internal.
#pragma once

#include "gfx/gfx_types.h"

namespace mirq::gfx {

// previous null: set every state.
void ApplyRenderState(const RenderState& next, const RenderState* previous);

}  // namespace mirq::gfx
