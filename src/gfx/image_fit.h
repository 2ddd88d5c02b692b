// Fitting a picture to a frame of another shape, the way a host asks for its live channels:
// whole inside with black bars, filling the frame with what overflows cut away, or stretched.
#pragma once

#include <cstdint>
#include <vector>

#include "mirq/MirqTypes.h"

namespace mirq::gfx {

// A view of RGBA8 pixels, top row first, rows rowBytes apart.
struct PixelView {
  const uint8_t* rgba;
  int width, height;
  unsigned rowBytes;
};

// The picture fitted to the shape frameWidth : frameHeight. Stretching, or a picture of that
// shape already, gives the picture itself; filling gives its middle part, without a copy;
// fitting inside draws it on opaque black in scratch, which is reused from call to call.
PixelView FitToShape(const PixelView& picture, int frameWidth, int frameHeight, MIRQ_CHANNEL_FIT fit,
                     std::vector<uint8_t>& scratch);

}  // namespace mirq::gfx
