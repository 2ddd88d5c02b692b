// Pictures the tool writes, in the format their name asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirq_tool {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // top row first
};

// Grey pictures of 16 bits a pixel, for transition maps: a wipe's soft edge steepens the map's
// ramp many times, and 8-bit steps of the map would show as stair-steps along the edge.
struct GreyMap {
  int width = 0, height = 0;
  std::vector<uint16_t> values;  // top row first
};

enum class Format { kPng, kJpeg, kGif };

// Whether the name ends in the extension (".png"), any case, after something.
bool HasExtension(const std::string& name, const char* extension);

// By extension, any case; standard output ("-") and devices without one are PNG. Nothing for
// any other name.
std::optional<Format> FormatOf(const std::string& name);

// The picture's premultiplied colour divided by its alpha, as PNG and the video encoders take
// it, into straight (its storage reused; it may be the picture's own, for the picture in
// place); fully transparent pixels are transparent black.
void StraightAlpha(const Picture& premultiplied, std::vector<uint8_t>& straight);

// Encodes a still picture into bytes, replacing what they held (their storage is reused);
// false when the encoder failed. Safe to call from several threads at once.
bool EncodePng(const Picture& picture, std::vector<uint8_t>& bytes);
bool EncodeJpeg(const Picture& picture, std::vector<uint8_t>& bytes);
// A 16-bit grey PNG.
bool EncodeGreyPng(const GreyMap& map, std::vector<uint8_t>& bytes);

}  // namespace mirq_tool
