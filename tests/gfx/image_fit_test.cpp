// Host frames of another shape than the engine's frame: fitted inside with bars, filling with
// the overflow cut, or stretched.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "gfx/image_fit.h"
#include "mirq/mirq.h"

namespace mirq::gfx {
namespace {

// A 4 x 3 picture whose every pixel tells where it came from: red its column, green its row.
std::vector<uint8_t> Numbered(int width, int height) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) rgba.insert(rgba.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 9, 255});
  return rgba;
}

const uint8_t* At(const PixelView& view, int x, int y) { return view.rgba + y * view.rowBytes + x * 4; }

TEST(ImageFit, APictureOfAnotherShapeIsFittedAsAsked) {
  const std::vector<uint8_t> rgba = Numbered(4, 3);
  const PixelView picture{rgba.data(), 4, 3, 16};
  std::vector<uint8_t> scratch;

  // 4:3 into a frame twice as wide as high: bars of one pixel each side, the picture between.
  const PixelView inside = FitToShape(picture, 200, 100, MIRQ_FIT_INSIDE, scratch);
  ASSERT_EQ(inside.width, 6);
  ASSERT_EQ(inside.height, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x : {0, 5}) EXPECT_EQ(At(inside, x, y)[0] + At(inside, x, y)[1] + At(inside, x, y)[2], 0) << x << "," << y;
    EXPECT_EQ(At(inside, 0, y)[3], 255);
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(At(inside, x + 1, y)[0], x);
      EXPECT_EQ(At(inside, x + 1, y)[1], y);
    }
  }
  // The same frame filled: the whole width, the middle two rows.
  const PixelView fill = FitToShape(picture, 200, 100, MIRQ_FIT_FILL, scratch);
  EXPECT_EQ(fill.width, 4);
  EXPECT_EQ(fill.height, 2);
  EXPECT_EQ(At(fill, 3, 0)[0], 3);
  EXPECT_EQ(At(fill, 3, 0)[1], 0);
  // Into a tall frame, filling cuts the sides: columns 1 and 2 remain.
  const PixelView tall = FitToShape(picture, 100, 150, MIRQ_FIT_FILL, scratch);
  EXPECT_EQ(tall.width, 2);
  EXPECT_EQ(tall.height, 3);
  EXPECT_EQ(At(tall, 0, 2)[0], 1);
  EXPECT_EQ(At(tall, 0, 2)[1], 2);
  // Stretched, or of the frame's shape already, the picture goes as it is.
  for (const auto& [width, height, fit] : {std::tuple{200, 100, MIRQ_FIT_STRETCH}, std::tuple{400, 300, MIRQ_FIT_INSIDE},
                                           std::tuple{8, 6, MIRQ_FIT_FILL}}) {
    const PixelView same = FitToShape(picture, width, height, fit, scratch);
    EXPECT_EQ(same.rgba, rgba.data());
    EXPECT_EQ(same.width, 4);
    EXPECT_EQ(same.height, 3);
  }
}

TEST(ImageFit, TheEngineTakesAFitPerChannel) {
  CMirqInf* engine = getMirq();
  for (int channel : {1, 10}) EXPECT_EQ(engine->SetChannelFit(channel, MIRQ_FIT_STRETCH), S_OK);
  for (const auto& [channel, fit] : {std::pair{0, 0}, std::pair{11, 0}, std::pair{1, 3}, std::pair{1, -1}})
    EXPECT_EQ(engine->SetChannelFit(channel, fit), E_FAIL) << channel << " " << fit;
  for (int channel : {1, 10}) EXPECT_EQ(engine->SetChannelFit(channel, MIRQ_FIT_INSIDE), S_OK);
}

}  // namespace
}  // namespace mirq::gfx
