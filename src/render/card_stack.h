// A frame of unlit cards that cover it (a wipe between two pictures) drawn in one pass: each
// pixel reads every card once and blends them in the shader, where drawing them one by one costs
// a full-frame pass each.
#pragma once

#include <span>

#include "render/edge_free_frame.h"
#include "render/frame_context.h"

namespace mirq {

// Draws the cards over the cleared target, as drawing each with depth test and alpha blending
// would, and true; false, having drawn nothing, when a card is lit, selected or shows more than
// the pass can (a part other than one, more cards than four, a picture mapped unevenly).
bool DrawCardStack(const FrameContext& frame, std::span<const CoveringCard> cards, uint32_t background);

}  // namespace mirq
