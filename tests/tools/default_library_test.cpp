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
  // Centres of segments of a 56 x 104 digit at the middle of a 384 x 216 picture: top (a),
  // upper right (b), middle (g), lower left (e). One digit starts at x 164; the two of 10 at
  // 126 and 202.
  const Probe probes[] = {
      {1, 192, 60, false}, {1, 216, 86, true},   {1, 192, 108, false}, {8, 192, 60, true},  {8, 216, 86, true},
      {8, 192, 108, true}, {7, 192, 60, true},   {7, 192, 108, false}, {10, 178, 86, true}, {10, 230, 60, true},
      {10, 230, 108, false}, {2, 216, 130, false}, {2, 168, 130, true},
  };
  for (const Probe& probe : probes) {
    const auto file = DefaultLibrary() / "images" / "SignalPicture" / ("signal" + std::to_string(probe.channel) + ".png");
    std::string error;
    auto picture = gfx::DecodeImageFile(file, &error);
    ASSERT_TRUE(picture) << file << ": " << error;
    EXPECT_EQ(picture->width, 384);
    EXPECT_EQ(picture->height, 216);
    EXPECT_EQ(White(*picture, probe.x, probe.y), probe.lit) << probe.channel << " at " << probe.x << "," << probe.y;
  }
}

// A plain-colour material looks the colour of its name in its preview, under the preview's
// light: its diffuse colour is that colour, not white.
TEST(DefaultLibrary, ColourMaterialsShowTheirColourInTheirPreviews) {
  struct Expected {
    const char* name;
    int strongest;  // 0 red, 1 green, 2 blue; -1: all alike
  };
  const Expected materials[] = {{"Red", 0}, {"Green", 1}, {"Blue", 2}, {"White", -1}};
  for (const Expected& m : materials) {
    const auto file = DefaultLibrary() / "material" / "Basic" / (std::string(m.name) + ".ZRM");
    const ToolRun run = RunTool(TempDir(), "preview " + Quoted(file) + " -o -");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string error;
    auto picture = gfx::DecodeImage(run.out.data(), run.out.size(), &error);
    ASSERT_TRUE(picture) << m.name << ": " << error;
    // Where the preview's light falls on the ball, up and to the left of its middle.
    const uint8_t* p = picture->pixel(picture->width / 3, picture->height / 3);
    if (m.strongest < 0) {
      EXPECT_NEAR(p[0], p[1], 12) << m.name;
      EXPECT_NEAR(p[1], p[2], 12) << m.name;
    } else {
      for (int c = 0; c < 3; ++c) {
        if (c == m.strongest) continue;
        EXPECT_GT(p[m.strongest], p[c] + 60) << m.name << " channel " << c;
      }
    }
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
