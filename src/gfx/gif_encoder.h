// Animated GIF in memory with one global colour table shared by every frame, looping forever.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gfx/image.h"

namespace mirq::gfx {

// All frames must have the first frame's size; alpha is dropped. delayCentiseconds is the
// time each frame stays. Empty result and *error when the frames cannot be encoded.
std::vector<uint8_t> EncodeAnimatedGif(std::span<const Image> frames, int delayCentiseconds, std::string* error);

}  // namespace mirq::gfx
