// GIF frames hold 256 colours: shading of more is dithered, so that over a few pixels the
// picture keeps its colour instead of breaking into bands.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "output/gif_stream.h"

namespace mirq_tool {
namespace {

struct Memory {
  const std::vector<uint8_t>& bytes;
  size_t at = 0;
};

int ReadMemory(GifFileType* gif, GifByteType* out, int length) {
  auto& memory = *static_cast<Memory*>(gif->UserData);
  const size_t n = std::min(static_cast<size_t>(length), memory.bytes.size() - memory.at);
  std::memcpy(out, memory.bytes.data() + memory.at, n);
  memory.at += n;
  return static_cast<int>(n);
}

// The one frame of a GIF, as RGB.
std::vector<uint8_t> DecodeFrame(const std::vector<uint8_t>& gifBytes) {
  Memory memory{gifBytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&memory, ReadMemory, &error);
  std::vector<uint8_t> rgb;
  if (gif && DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1) {
    const SavedImage& image = gif->SavedImages[0];
    const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    for (int i = 0; i < image.ImageDesc.Width * image.ImageDesc.Height; ++i) {
      const GifColorType& c = map->Colors[image.RasterBits[i]];
      rgb.insert(rgb.end(), {c.Red, c.Green, c.Blue});
    }
  }
  DGifCloseFile(gif, &error);
  return rgb;
}

TEST(GifColours, ShadingOfMoreColoursThanAPaletteIsDitheredNotBanded) {
  // Red across, green down, blue against both: 65 536 colours.
  Picture frame{256, 256, {}};
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      frame.rgba.insert(frame.rgba.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                            static_cast<uint8_t>(255 - (x + y) / 2), 255});
  std::vector<uint8_t> gif, piece, indices;
  ASSERT_TRUE(EncodeGifHeader(256, 256, gif));
  ASSERT_TRUE(EncodeGifFrame(frame, 4, piece, indices));
  gif.insert(gif.end(), piece.begin(), piece.end());
  gif.push_back(kGifTrailer);
  const std::vector<uint8_t> decoded = DecodeFrame(gif);
  ASSERT_EQ(decoded.size(), 256u * 256u * 3u);
  // Averaged over 8 x 8 pixels, as an eye at some distance sees it, each block keeps its colour.
  double worst = 0, total = 0;
  for (int by = 0; by < 256; by += 8) {
    for (int bx = 0; bx < 256; bx += 8) {
      for (int c = 0; c < 3; ++c) {
        double shown = 0, meant = 0;
        for (int y = by; y < by + 8; ++y) {
          for (int x = bx; x < bx + 8; ++x) {
            shown += decoded[(static_cast<size_t>(y) * 256 + x) * 3 + c];
            meant += frame.rgba[(static_cast<size_t>(y) * 256 + x) * 4 + c];
          }
        }
        worst = std::max(worst, std::abs(shown - meant) / 64);
        total += std::abs(shown - meant) / 64;
      }
    }
  }
  // Bands of the nearest palette colour missed by 7 levels on average and 41 at worst.
  EXPECT_LT(total / (32 * 32 * 3), 1.5);
  EXPECT_LT(worst, 12.0);
}

}  // namespace
}  // namespace mirq_tool
