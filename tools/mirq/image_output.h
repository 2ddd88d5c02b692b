// Pictures the tool writes: PNG frames and animated GIFs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mirq_tool {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // top row first
};

bool WritePng(const std::string& path, const Picture& picture);
// Frames of one size, looping, delay hundredths of a second apart. One palette for every
// frame, so colours do not flicker between frames.
bool WriteGif(const std::string& path, const std::vector<Picture>& frames, int delay);

}  // namespace mirq_tool
