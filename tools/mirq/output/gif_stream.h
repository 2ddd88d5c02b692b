// An animated GIF in pieces: the header, each frame's blocks and the trailer, so that frames
// can be encoded apart (on several threads at once) and written in order as they come; memory
// holds the frames in flight whatever the frame count. Each frame has its own palette.
#pragma once

#include <cstdint>
#include <vector>

#include "output/image_output.h"

namespace mirq_tool {

// What goes before the first frame: a screen of width x height, looping forever. False when
// giflib failed.
bool EncodeGifHeader(int width, int height, std::vector<uint8_t>& bytes);

// Frame blocks for a stream of the frame's size: delay hundredths of a second, a palette of
// the frame's own colours, dithered, and its compressed pixels. indices is working memory,
// reused from frame to frame. False when quantising or compressing failed.
bool EncodeGifFrame(const Picture& frame, int delay, std::vector<uint8_t>& bytes, std::vector<uint8_t>& indices);

// What ends the stream after the last frame.
constexpr uint8_t kGifTrailer = ';';

}  // namespace mirq_tool
