#include "gfx/image_resample.h"

#include <stb_image_resize.h>

namespace mirq::gfx {

Image Resample(const Image& source, int width, int height) {
  Image out;
  if (source.empty() || width < 1 || height < 1) return out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<size_t>(width) * height * 4);
  // Alpha weighting keeps transparent pixels from bleeding their colour into opaque ones.
  if (!stbir_resize_uint8_generic(source.rgba.data(), source.width, source.height, 0, out.rgba.data(), width,
                                  height, 0, 4, 3, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                                  STBIR_COLORSPACE_LINEAR, nullptr))
    return {};
  return out;
}

}  // namespace mirq::gfx
