#include "key_composite.h"

#include <algorithm>

namespace mirq_gst {

void LayKeyOver(const uint8_t* key, unsigned keyRowBytes, uint8_t* picture, unsigned pictureRowBytes,
                unsigned width, unsigned height) {
  for (unsigned y = 0; y < height; ++y) {
    const uint8_t* k = key + static_cast<size_t>(y) * keyRowBytes;
    uint8_t* p = picture + static_cast<size_t>(y) * pictureRowBytes;
    for (unsigned x = 0; x < width; ++x, k += 4, p += 4) {
      const unsigned alpha = k[3];
      if (alpha == 0) continue;  // most of a title's frame: the picture stays as it is
      const unsigned rest = 255 - alpha;
      // A key's colour rounded above its alpha would overflow.
      for (int c = 0; c < 4; ++c) p[c] = static_cast<uint8_t>(std::min(255u, k[c] + (p[c] * rest + 127) / 255));
    }
  }
}

}  // namespace mirq_gst
