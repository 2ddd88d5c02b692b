#include "frame_fields.h"

#include <algorithm>

namespace mirq_tool {

float FrameProgress(int k, int count) {
  return count == 1 ? 0.0f : static_cast<float>(static_cast<double>(k) * 100 / (count - 1));
}

float FieldProgress(int k, int field, int count) { return FrameProgress(2 * k + field, 2 * count); }

void WeaveField(const std::vector<uint8_t>& render, int firstLine, Picture& frame) {
  const size_t line = static_cast<size_t>(frame.width) * 4;
  for (int y = firstLine; y < frame.height; y += 2) {
    const size_t at = static_cast<size_t>(y) * line;
    std::copy_n(render.begin() + static_cast<ptrdiff_t>(at), line, frame.rgba.begin() + static_cast<ptrdiff_t>(at));
  }
}

}  // namespace mirq_tool
