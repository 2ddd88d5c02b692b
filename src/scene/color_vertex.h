// A coloured line vertex, as the camera writes its frustum and the editor helpers are built.
#pragma once

#include <cstdint>

namespace mirq {

// Position and packed 0xAARRGGBB colour, 16 bytes.
struct ColorVertex {
  float x, y, z;
  uint32_t argb;
};
static_assert(sizeof(ColorVertex) == 16);

}  // namespace mirq
