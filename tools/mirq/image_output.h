// Pictures the tool writes, in the format their name asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirq_tool {

class OutputFile;

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // top row first
};

enum class Format { kPng, kJpeg, kGif };

// By extension, any case; standard output ("-") and devices without one are PNG. Nothing for
// any other name.
std::optional<Format> FormatOf(const std::string& name);

// Encodes a still picture into file; false when a write failed (the file then knows why).
bool EncodePng(const Picture& picture, OutputFile& file);
bool EncodeJpeg(const Picture& picture, OutputFile& file);

}  // namespace mirq_tool
