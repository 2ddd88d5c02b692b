// What the generated default library holds, and that the tool finds it by itself.
#include <gtest/gtest.h>

#include "gfx/image_codec.h"
#include "tool_run.h"

namespace mirq::test {
namespace {

bool White(const gfx::Image& image, int x, int y) {
  const uint8_t* p = image.pixel(x, y);
  return p[0] == 255 && p[1] == 255 && p[2] == 255;
}

TEST(DefaultLibrary, SignalPicturesShowTheirChannelNumber) {
  struct Probe {
    int channel, x, y;
    bool lit;
  };
  // Centres of segments of a 60 x 110 digit: top (a), upper right (b), middle (g). One digit
  // starts at x 130; the two of 10 at 90 and 170.
  const Probe probes[] = {
      {1, 160, 70, false}, {1, 185, 92, true},  {1, 160, 120, false}, {8, 160, 70, true},  {8, 185, 92, true},
      {8, 160, 120, true}, {7, 160, 70, true},  {7, 160, 120, false}, {10, 145, 92, true}, {10, 200, 70, true},
      {10, 200, 120, false}, {2, 185, 150, false}, {2, 135, 150, true},
  };
  for (const Probe& probe : probes) {
    const auto file = DefaultLibrary() / "images" / "SignalPicture" / ("signal" + std::to_string(probe.channel) + ".png");
    std::string error;
    auto picture = gfx::DecodeImageFile(file, &error);
    ASSERT_TRUE(picture) << file << ": " << error;
    EXPECT_EQ(picture->width, 320);
    EXPECT_EQ(White(*picture, probe.x, probe.y), probe.lit) << probe.channel << " at " << probe.x << "," << probe.y;
  }
}

// The sphere's picture wraps round it: its left and right columns meet without a seam.
TEST(DefaultLibrary, TheGradientMeetsItselfAcrossTheEdges) {
  std::string error;
  auto picture = gfx::DecodeImageFile(DefaultLibrary() / "images" / "Basic" / "Gradient.png", &error);
  ASSERT_TRUE(picture) << error;
  for (int y = 0; y < picture->height; y += 15) {
    const uint8_t *left = picture->pixel(0, y), *right = picture->pixel(picture->width - 1, y);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(left[c], right[c], 2) << "row " << y;
  }
  const uint8_t *top = picture->pixel(0, 0), *bottom = picture->pixel(0, picture->height - 1);
  EXPECT_GT(std::abs(top[0] - bottom[0]), 100);  // still a gradient
}

TEST(DefaultLibrary, IsTheToolsLibraryWithoutAnOption) {
  TempDir dir;
  const ToolRun listing = RunTool(dir, "library");
  ASSERT_EQ(listing.status, 0) << listing.err;
  EXPECT_EQ(listing.out.rfind(DefaultLibrary().string() + "\n", 0), 0u) << listing.out;
  EXPECT_NE(listing.out.find("SpinningBox.MIRQ"), std::string::npos) << listing.out;
  // Library paths reach the default library from any folder.
  const ToolRun render = RunTool(dir, "render effect/Demo/FlyIn.MIRQ --size 16x12 -o " + Quoted(dir.path() / "f.png"));
  EXPECT_EQ(render.status, 0) << render.err;
}

}  // namespace
}  // namespace mirq::test
