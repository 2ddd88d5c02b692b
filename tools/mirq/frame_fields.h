// Where the frames of a render fall in the effect's 0..100 %, and how a frame of two fields
// is woven from two renders.
#pragma once

#include <cstdint>
#include <vector>

#include "output/image_output.h"

namespace mirq_tool {

// Frame k of count, spread evenly: the first at 0 and the last at 100.
float FrameProgress(int k, int count);

// Field 0 (first in time) or 1 of frame k of count: the 2 x count fields are spread evenly
// over 0..100, so each frame's second field comes half a frame after its first.
float FieldProgress(int k, int field, int count);

// Lines firstLine, firstLine + 2, ... of a render of the frame's size (RGBA8, top row first)
// into the frame, whose other lines stay.
void WeaveField(const std::vector<uint8_t>& render, int firstLine, Picture& frame);

}  // namespace mirq_tool
