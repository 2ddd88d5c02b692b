// Image: RGBA8 pixels in memory, top row first, rows packed. No GL involved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mirq::gfx {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  bool empty() const { return width <= 0 || height <= 0; }
  const uint8_t* pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

}  // namespace mirq::gfx
