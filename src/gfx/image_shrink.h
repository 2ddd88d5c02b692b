// Shrinking an image by area averaging: each output pixel is the mean of the source area it
// covers, pixels covered in part weighted by the part. Cheaper than a resampling filter and
// without its ringing; meant for thumbnails of opaque frames.
#pragma once

#include "gfx/image.h"

namespace mirq::gfx {

// An empty image for an empty source or a size that is below 1 or above the source's.
Image ShrinkByArea(const Image& source, int width, int height);

}  // namespace mirq::gfx
