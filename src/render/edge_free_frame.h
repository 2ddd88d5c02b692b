// Whether a frame has an edge for multisampling to smooth. A wipe between flat pictures has
// none: each of its objects is a card facing the camera that covers the whole frame, so every
// pixel is covered wholly or not at all, and one sample a pixel draws the same picture at a
// fraction of the cost.
#pragma once

#include "render/frame_context.h"

namespace mirq {

// True when every object that draws in the frame is a flat card (one part of two triangles
// tiling its rectangle, no skin, no shape effect) whose rectangle faces the camera and covers
// the frame to within half a pixel.
bool HasNoEdgeToSmooth(const FrameContext& frame);

}  // namespace mirq
