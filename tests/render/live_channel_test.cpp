// Host frames on live channels: video materials show them, a same-size update allocates
// nothing, clearing returns the signal picture, and bad frames change nothing.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "mirq/mirq.h"
#include "support/allocation_counter.h"
#include "support/test_support.h"

namespace mirq {
namespace {

constexpr unsigned kWidth = 40, kHeight = 30;

std::vector<uint8_t> Solid(unsigned width, unsigned height, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = 255;
  return rgba;
}

class LiveChannel : public ::testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    std::filesystem::create_directories(dir.path() / "object");
    ASSERT_EQ(engine->MakeObjectFile(L"plane", 1, 1, 4, 4, 0, nullptr, L"object\\plane.ZRO"), S_OK);
    wchar_t path[] = L"object\\plane.ZRO";
    CObjectInf* plane = engine->GetEffect()->CreateObject(path, nullptr);
    ASSERT_NE(plane, nullptr);
    plane->SetMove({0, 0, 4}, 0);
    ASSERT_EQ(plane->SetMaterialType(0, MATERIAL_VIDEO, {1, 1, 1, 1}, nullptr, 1), S_OK);  // channel 2
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }
  std::vector<uint8_t> Frame() {
    EXPECT_EQ(engine->Render(0, 0, 0), S_OK);
    std::vector<uint8_t> rgba(kWidth * kHeight * 4);
    EXPECT_EQ(engine->ReadFrame(rgba.data(), kWidth * 4), S_OK);
    return rgba;
  }
  // The red, green and blue of the frame's middle pixel.
  static std::array<uint8_t, 3> Centre(const std::vector<uint8_t>& frame) {
    const uint8_t* p = &frame[((kHeight / 2) * kWidth + kWidth / 2) * 4];
    return {p[0], p[1], p[2]};
  }

  test::TempDir dir;
  test::ApplicationFolderScope folder{dir.wide()};
  CMirqInf* engine = getMirq();
};

TEST_F(LiveChannel, VideoMaterialsShowTheHostFrameUntilCleared) {
  const std::vector<uint8_t> signal = Frame();
  const std::vector<uint8_t> green = Solid(16, 8, 0, 255, 0), red = Solid(16, 8, 255, 0, 0);
  ASSERT_EQ(engine->SetChannelFrame(2, green.data(), 16, 8, 16 * 4), S_OK);
  std::array<uint8_t, 3> p = Centre(Frame());
  EXPECT_GT(p[1], 150);
  EXPECT_LT(p[0], 60);

  // A frame of the same size is written in place.
  const long before = test::AllocationCount();
  ASSERT_EQ(engine->SetChannelFrame(2, red.data(), 16, 8, 16 * 4), S_OK);
  EXPECT_EQ(test::AllocationCount() - before, 0);
  p = Centre(Frame());
  EXPECT_GT(p[0], 150);
  EXPECT_LT(p[1], 60);

  // Rows further apart than a row, and a new size.
  std::vector<uint8_t> padded(8 * 40, 0);
  for (size_t y = 0; y < 8; ++y)
    for (size_t x = 0; x < 8; ++x) padded[y * 40 + x * 4 + 2] = padded[y * 40 + x * 4 + 3] = 255;
  ASSERT_EQ(engine->SetChannelFrame(2, padded.data(), 8, 8, 40), S_OK);
  p = Centre(Frame());
  EXPECT_GT(p[2], 150);
  EXPECT_LT(p[0], 60);

  ASSERT_EQ(engine->ClearChannelFrame(2), S_OK);
  EXPECT_EQ(Frame(), signal);
}

TEST_F(LiveChannel, BadFramesAreRefusedAndChangeNothing) {
  const std::vector<uint8_t> green = Solid(16, 8, 0, 255, 0);
  ASSERT_EQ(engine->SetChannelFrame(2, green.data(), 16, 8, 16 * 4), S_OK);
  const std::vector<uint8_t> shown = Frame();
  const std::vector<uint8_t> red = Solid(16, 8, 255, 0, 0);
  const std::vector<uint8_t> wide = Solid(30000, 1, 255, 0, 0);  // wider than the device allows
  struct Case {
    const char* what;
    std::function<long()> call;
  };
  const Case cases[] = {
      {"channel 0", [&] { return engine->SetChannelFrame(0, red.data(), 16, 8, 64); }},
      {"channel 11", [&] { return engine->SetChannelFrame(11, red.data(), 16, 8, 64); }},
      {"no pixels", [&] { return engine->SetChannelFrame(2, nullptr, 16, 8, 64); }},
      {"no width", [&] { return engine->SetChannelFrame(2, red.data(), 0, 8, 64); }},
      {"no height", [&] { return engine->SetChannelFrame(2, red.data(), 16, 0, 64); }},
      {"short rows", [&] { return engine->SetChannelFrame(2, red.data(), 16, 8, 63); }},
      {"beyond the texture limit", [&] { return engine->SetChannelFrame(2, wide.data(), 30000, 1, 30000 * 4); }},
      {"beyond any size", [&] { return engine->SetChannelFrame(2, red.data(), 1u << 30, 1u << 30, 0); }},
      {"clear channel 11", [&] { return engine->ClearChannelFrame(11); }},
  };
  test::MessageRecorder messages;
  for (const Case& c : cases) {
    EXPECT_EQ(c.call(), E_FAIL) << c.what;
    EXPECT_EQ(Frame(), shown) << c.what;
  }
}

TEST(LiveChannelWithoutDevice, FramesNeedTheEngineStarted) {
  const std::vector<uint8_t> green = Solid(2, 2, 0, 255, 0);
  CMirqInf* engine = getMirq();
  engine->DeleteMirq();
  EXPECT_EQ(engine->SetChannelFrame(1, green.data(), 2, 2, 8), E_FAIL);
  EXPECT_EQ(engine->ClearChannelFrame(1), E_FAIL);
}

}  // namespace
}  // namespace mirq
