// The helpers of the editor views (1 to 3): the effect camera's frustum, the floor grid, the
// camera's body and outline, and the icons of the lights.
#pragma once

#include "render/frame_context.h"

namespace mirq {

constexpr uint32_t kSelectedOutline = 0xFFFFFF00;
constexpr uint32_t kUnselectedOutline = 0xFF777777;
constexpr uint32_t kSelectedLight = 0xFFFF0000;

void DrawEditorHelpers(const FrameContext& frame);

}  // namespace mirq
