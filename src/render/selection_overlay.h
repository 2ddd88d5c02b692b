// What the editor marks on top of the scene: bounding boxes (every box in the orthographic
// views, selected objects' boxes in the others) and the motion paths of selected objects.
#pragma once

#include "render/frame_context.h"

class CObjectCore;

namespace mirq {

constexpr uint32_t kSelectedBox = 0x77FFFF00;
constexpr uint32_t kUnselectedBox = 0x77777777;

void DrawSelectionOverlay(const FrameContext& frame);

}  // namespace mirq
