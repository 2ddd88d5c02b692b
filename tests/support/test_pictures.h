// Test pictures that are unlike themselves turned over or mirrored, for judging what an effect
// does to the pictures it is given: RGBA8, top row first, opaque. Header-only, so that test
// programs linking the shared engine use them too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mirq::test {

// Eight columns by four rows of cells whose colour climbs with the cell's number, black lines
// between them and a red marker in the top left corner.
inline std::vector<uint8_t> NumberedGrid(int width, int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      const int column = x * 8 / width, row = y * 4 / height, cell = column + row * 8;
      const bool line = x * 8 % width < 8 || y * 4 % height < 8;
      const bool marker = x < width / 8 && y < height / 6;
      p[0] = line ? 0 : marker ? 255 : static_cast<uint8_t>(cell * 8);
      p[1] = line || marker ? 0 : static_cast<uint8_t>(255 - cell * 8);
      p[2] = line || marker ? 0 : column < 4 ? 200 : 40;
      p[3] = 255;
    }
  }
  return rgba;
}

// Colour bars over a grey ramp, with an orange mark in the top right corner.
inline std::vector<uint8_t> ColourBars(int width, int height) {
  static constexpr uint8_t kBars[8][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                          {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {16, 16, 16}};
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      const auto ramp = static_cast<uint8_t>(x * 255 / (width - 1));
      const bool mark = x > width * 7 / 8 && y < height / 8;
      const uint8_t* bar = kBars[x * 8 / width];
      p[0] = y > height * 3 / 4 ? ramp : mark ? 255 : bar[0];
      p[1] = y > height * 3 / 4 ? ramp : mark ? 128 : bar[1];
      p[2] = y > height * 3 / 4 ? ramp : mark ? 0 : bar[2];
      p[3] = 255;
    }
  }
  return rgba;
}

}  // namespace mirq::test
