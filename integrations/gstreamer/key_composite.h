// Lays a premultiplied RGBA key (the engine's frame with output alpha) over an RGBA picture
// of the same size, in place: picture = key + picture * (1 - key alpha).
#pragma once

#include <cstdint>

namespace mirq_gst {

void LayKeyOver(const uint8_t* key, unsigned keyRowBytes, uint8_t* picture, unsigned pictureRowBytes,
                unsigned width, unsigned height);

}  // namespace mirq_gst
