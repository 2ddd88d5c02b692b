// Output alpha: the effect camera's frame is keyed (transparent background, premultiplied
// colour); off, frames are opaque and byte for byte what they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "mirq/mirq.h"
#include "support/test_support.h"

namespace mirq {
namespace {

constexpr unsigned kWidth = 40, kHeight = 30;

struct Pixel {
  int r, g, b, a;
};

class OutputAlpha : public ::testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    std::filesystem::create_directories(dir.path() / "object");
    ASSERT_EQ(engine->MakeObjectFile(L"plane", 1, 1, 2, 2, 0, nullptr, L"object\\plane.ZRO"), S_OK);
    wchar_t path[] = L"object\\plane.ZRO";
    plane = engine->GetEffect()->CreateObject(path, nullptr);
    ASSERT_NE(plane, nullptr);
    plane->SetMove({0, 0, 4}, 0);
    ASSERT_EQ(plane->SetMaterialType(0, MATERIAL_COLOR, {1, 0.5f, 0.25f, 1}, nullptr, 0), S_OK);
    plane->CreateAlphaFrame(0);
  }
  void TearDown() override {
    engine->SetOutputAlpha(0);
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }
  std::vector<uint8_t> Frame(int view = 0) {
    EXPECT_EQ(engine->Render(view, 0, 0), S_OK);
    std::vector<uint8_t> rgba(kWidth * kHeight * 4);
    EXPECT_EQ(engine->ReadFrame(rgba.data(), kWidth * 4), S_OK);
    return rgba;
  }
  static Pixel At(const std::vector<uint8_t>& frame, unsigned x, unsigned y) {
    const uint8_t* p = &frame[(y * kWidth + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  static Pixel Centre(const std::vector<uint8_t>& frame) { return At(frame, kWidth / 2, kHeight / 2); }

  test::TempDir dir;
  test::ApplicationFolderScope folder{dir.wide()};
  CMirqInf* engine = getMirq();
  CObjectInf* plane = nullptr;
};

TEST_F(OutputAlpha, HalfTransparentObjectsReadBackPremultiplied) {
  ASSERT_EQ(engine->SetOutputAlpha(1), S_OK);
  const std::vector<uint8_t> opaque = Frame();
  const Pixel solid = Centre(opaque);
  EXPECT_EQ(solid.a, 255);
  EXPECT_GT(solid.r, 150);  // the object is there and lit
  const Pixel corner = At(opaque, 0, 0);
  EXPECT_EQ(corner.r + corner.g + corner.b + corner.a, 0) << "the background is transparent black";

  plane->SetAlphaFrame(0.5f, 0);
  const Pixel half = Centre(Frame());
  EXPECT_NEAR(half.a, 128, 1);
  const int colour[3][2] = {{half.r, solid.r}, {half.g, solid.g}, {half.b, solid.b}};
  for (const auto& [premultiplied, straight] : colour) EXPECT_NEAR(premultiplied, straight * half.a / 255, 2);

  // The editor's views keep their opaque grey.
  EXPECT_EQ(At(Frame(2), 0, 0).a, 255);
}

TEST_F(OutputAlpha, OffFramesAreOpaqueAndUnchangedByHavingBeenOn) {
  plane->SetAlphaFrame(0.5f, 0);
  const std::vector<uint8_t> before = Frame();
  ASSERT_EQ(engine->SetOutputAlpha(1), S_OK);
  const std::vector<uint8_t> keyed = Frame();
  ASSERT_EQ(engine->SetOutputAlpha(0), S_OK);
  const std::vector<uint8_t> after = Frame();
  EXPECT_TRUE(after == before) << "byte for byte";
  bool someAlphaKept = false;
  for (size_t i = 0; i < before.size(); i += 4) {
    ASSERT_EQ(before[i + 3], 255) << "pixel " << i / 4;
    someAlphaKept |= keyed[i + 3] != 255;
    // Premultiplied over transparent black is the colour the opaque frame shows over black.
    for (size_t c = 0; c < 3; ++c) ASSERT_EQ(keyed[i + c], before[i + c]) << "pixel " << i / 4;
  }
  EXPECT_TRUE(someAlphaKept);
}

TEST_F(OutputAlpha, IsKeptAcrossInitAndAResize) {
  engine->DeleteMirq();
  ASSERT_EQ(engine->SetOutputAlpha(1), S_OK);
  ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  EXPECT_EQ(At(Frame(), 0, 0).a, 0);
  ASSERT_EQ(engine->SetPixel(kWidth, kHeight), S_OK);
  EXPECT_EQ(At(Frame(), 0, 0).a, 0);
}

}  // namespace
}  // namespace mirq
