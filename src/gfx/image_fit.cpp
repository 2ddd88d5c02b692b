#include "gfx/image_fit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mirq::gfx {
namespace {

// The side that gives width : height the frame's shape, to the nearest pixel.
int Scaled(int side, int numerator, int denominator) {
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(side) * numerator / denominator)));
}

}  // namespace

PixelView FitToShape(const PixelView& picture, int frameWidth, int frameHeight, MIRQ_CHANNEL_FIT fit,
                     std::vector<uint8_t>& scratch) {
  if (fit == MIRQ_FIT_STRETCH || frameWidth <= 0 || frameHeight <= 0) return picture;
  // The width the picture's height would have at the frame's shape.
  const int shapedWidth = Scaled(picture.height, frameWidth, frameHeight);
  const int shapedHeight = Scaled(picture.width, frameHeight, frameWidth);
  if (shapedWidth == picture.width || shapedHeight == picture.height) return picture;
  if (fit == MIRQ_FIT_FILL) {
    const int width = std::min(picture.width, shapedWidth), height = std::min(picture.height, shapedHeight);
    const uint8_t* middle = picture.rgba + static_cast<size_t>((picture.height - height) / 2) * picture.rowBytes +
                            static_cast<size_t>((picture.width - width) / 2) * 4;
    return {middle, width, height, picture.rowBytes};
  }
  const int width = std::max(picture.width, shapedWidth), height = std::max(picture.height, shapedHeight);
  const size_t row = static_cast<size_t>(width) * 4;
  scratch.resize(row * static_cast<size_t>(height));
  for (size_t i = 0; i < scratch.size(); i += 4) {
    scratch[i] = scratch[i + 1] = scratch[i + 2] = 0;
    scratch[i + 3] = 255;
  }
  const int left = (width - picture.width) / 2, top = (height - picture.height) / 2;
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(&scratch[static_cast<size_t>(top + y) * row + static_cast<size_t>(left) * 4],
                picture.rgba + static_cast<size_t>(y) * picture.rowBytes, static_cast<size_t>(picture.width) * 4);
  return {scratch.data(), width, height, static_cast<unsigned>(row)};
}

}  // namespace mirq::gfx
