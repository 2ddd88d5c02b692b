// Resampling an image to another size (stb_image_resize, alpha-weighted).
#pragma once

#include "gfx/image.h"

namespace mirq::gfx {

// An empty image for an empty source or a size below 1.
Image Resample(const Image& source, int width, int height);

}  // namespace mirq::gfx
