// Whether a frame has an edge for multisampling to smooth. A wipe between flat pictures has
// none: each of its objects is a card facing the camera that covers the whole frame, so every
// pixel is covered wholly or not at all, and one sample a pixel draws the same picture at a
// fraction of the cost.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "render/frame_context.h"

class CObjectCore;

namespace mirq {

// A vertex of a card where it falls in the target: x, y in pixels from the top-left corner,
// depth 0..1, and its texture coordinate.
struct WindowVertex {
  float x, y, depth;
  float u, v;
};

struct CoveringCard {
  CObjectCore* object;
  std::array<WindowVertex, 6> vertices;  // two triangles, as drawn
};

// The cards of the frame, in drawing order, when every object that draws in it is a flat card
// (one part of two triangles tiling its rectangle, no skin, no shape effect) whose rectangle
// faces the camera and covers the frame to within half a pixel; nothing otherwise.
std::optional<std::vector<CoveringCard>> CoveringCards(const FrameContext& frame);

}  // namespace mirq
