// A mixer cuts to the clean source when a transition ends: every transition of the default
// library starts exactly on channel 1 and ends exactly on channel 2, at the sizes of HD
// programmes, with pictures that are unlike themselves turned over or mirrored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "mirq/mirq.h"
#include "support/test_pictures.h"
#include "support/test_support.h"
#include "tool_run.h"

namespace mirq::test {
namespace {

using Picture = std::vector<uint8_t>;  // RGBA, top row first

Picture Grid(int width, int height) { return NumberedGrid(width, height); }
Picture Bars(int width, int height) { return ColourBars(width, height); }

double Psnr(const Picture& a, const Picture& b) {
  double squares = 0;
  size_t count = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (i % 4 == 3) continue;  // the frame is opaque; colour is what shows
    const double d = static_cast<double>(a[i]) - b[i];
    squares += d * d;
    ++count;
  }
  if (squares == 0) return 99;
  return 10 * std::log10(255.0 * 255.0 / (squares / static_cast<double>(count)));
}

constexpr const char* kTransitions[] = {"PagePeel", "RippleDissolve", "SphereRoll", "FlattenIn", "WipeRight",
                                        "WipeUp",   "IrisOpen",       "ClockWipe",  "DiamondWipe", "BlindsWipe",
                                        "BurnAway"};

class TransitionEnds : public testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    const auto [width, height] = GetParam();
    engine->SetPixel(static_cast<unsigned>(width), static_cast<unsigned>(height));
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }

  ApplicationFolderScope folder{DefaultLibrary().wstring() + L"/"};
  CMirqInf* engine = getMirq();
};

TEST_P(TransitionEnds, TheFirstFrameIsChannelOneAndTheLastChannelTwo) {
  const auto [width, height] = GetParam();
  const Picture first = Grid(width, height), second = Bars(width, height);
  const unsigned row = static_cast<unsigned>(width) * 4;
  ASSERT_EQ(engine->SetChannelFrame(1, first.data(), width, height, row), S_OK);
  ASSERT_EQ(engine->SetChannelFrame(2, second.data(), width, height, row), S_OK);
  for (const char* name : kTransitions) {
    const std::string path = std::string("effect\\Demo\\") + name + ".MIRQ";
    ASSERT_EQ(engine->LoadEffect(std::wstring(path.begin(), path.end()).c_str()), S_OK) << name;
    ASSERT_EQ(engine->SetRenderEffect(engine->GetEffectNums() - 1), S_OK);
    for (const auto& [progress, source] : {std::pair{0, &first}, std::pair{100, &second}}) {
      Picture frame(first.size());
      ASSERT_EQ(engine->Render(0, progress, 0), S_OK);
      ASSERT_EQ(engine->ReadFrame(frame.data(), row), S_OK);
      const double psnr = Psnr(frame, *source);
      std::printf("%-15s %4dx%-4d %3d%%  %5.1f dB\n", name, width, height, progress, psnr);
      EXPECT_GE(psnr, 40.0) << name << " at " << progress << " %";
    }
  }
}

// SphereRoll's ball is closed as it turns: inside its outline nothing of channel 2 shows.
TEST_P(TransitionEnds, TheRolledBallIsClosedFromEverySide) {
  const auto [width, height] = GetParam();
  const Picture first = Grid(width, height);
  Picture second(first.size());
  for (size_t i = 0; i < second.size(); i += 4) second[i] = 255, second[i + 1] = 0, second[i + 2] = 255, second[i + 3] = 255;
  const unsigned row = static_cast<unsigned>(width) * 4;
  ASSERT_EQ(engine->SetChannelFrame(1, first.data(), width, height, row), S_OK);
  ASSERT_EQ(engine->SetChannelFrame(2, second.data(), width, height, row), S_OK);
  ASSERT_EQ(engine->LoadEffect(L"effect\\Demo\\SphereRoll.MIRQ"), S_OK);
  ASSERT_EQ(engine->SetRenderEffect(engine->GetEffectNums() - 1), S_OK);
  auto behind = [](const uint8_t* p) { return p[0] > 250 && p[1] < 5 && p[2] > 250; };
  for (const float progress : {40.0f, 45.0f, 50.0f, 55.0f, 60.0f, 70.0f}) {
    Picture frame(first.size());
    ASSERT_EQ(engine->RenderAt(0, progress, 0), S_OK);
    ASSERT_EQ(engine->ReadFrame(frame.data(), row), S_OK);
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (!behind(&frame[(static_cast<size_t>(y) * width + x) * 4]))
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    ASSERT_GE(right, 0) << "no ball at " << progress << " %";
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double inner = 0.85 * std::min(right - left, bottom - top) / 2.0;
    int holes = 0;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x)
        if (std::hypot(x - cx, y - cy) < inner && behind(&frame[(static_cast<size_t>(y) * width + x) * 4])) ++holes;
    EXPECT_EQ(holes, 0) << "channel 2 shows through the ball at " << progress << " %";
  }
}

// A wipe between flat pictures has no edge for multisampling to smooth: drawn with one sample
// a pixel it is the same picture, to a level, as with four.
TEST_P(TransitionEnds, WipesDrawTheSameWithOneSampleAsWithFour) {
  const auto [width, height] = GetParam();
  const Picture first = Grid(width, height), second = Bars(width, height);
  const unsigned row = static_cast<unsigned>(width) * 4;
  ASSERT_EQ(engine->SetChannelFrame(1, first.data(), width, height, row), S_OK);
  ASSERT_EQ(engine->SetChannelFrame(2, second.data(), width, height, row), S_OK);
  for (const char* name : {"WipeRight", "WipeUp", "IrisOpen", "ClockWipe", "DiamondWipe", "BlindsWipe", "BurnAway"}) {
    const std::string path = std::string("effect\\Demo\\") + name + ".MIRQ";
    ASSERT_EQ(engine->LoadEffect(std::wstring(path.begin(), path.end()).c_str()), S_OK) << name;
    ASSERT_EQ(engine->SetRenderEffect(engine->GetEffectNums() - 1), S_OK);
    for (const float progress : {20.0f, 50.0f, 80.0f}) {
      Picture four(first.size()), one(first.size());
      ASSERT_EQ(engine->SetSamples(4), S_OK);
      ASSERT_EQ(engine->RenderAt(0, progress, 0), S_OK);
      ASSERT_EQ(engine->ReadFrame(four.data(), row), S_OK);
      ASSERT_EQ(engine->SetSamples(1), S_OK);
      ASSERT_EQ(engine->RenderAt(0, progress, 0), S_OK);
      ASSERT_EQ(engine->ReadFrame(one.data(), row), S_OK);
      int most = 0;
      for (size_t i = 0; i < four.size(); ++i) most = std::max(most, std::abs(four[i] - one[i]));
      EXPECT_LE(most, 1) << name << " at " << progress << " %";
    }
  }
  EXPECT_EQ(engine->SetSamples(2), E_FAIL);
  ASSERT_EQ(engine->SetSamples(4), S_OK);
}

// An overlay's key holds its graphic alone, inside the title-safe area (the middle nine
// tenths of the width and the height), so that the mixer lays it over the programme untouched.
TEST_P(TransitionEnds, OverlaysKeyTheirGraphicAloneInsideTheTitleSafeArea) {
  const auto [width, height] = GetParam();
  const unsigned row = static_cast<unsigned>(width) * 4;
  ASSERT_EQ(engine->SetOutputAlpha(1), S_OK);
  for (const char* name : {"LowerThird", "BevelTitle", "ChineseTitle"}) {
    const std::string path = std::string("effect\\Demo\\") + name + ".MIRQ";
    ASSERT_EQ(engine->LoadEffect(std::wstring(path.begin(), path.end()).c_str()), S_OK) << name;
    ASSERT_EQ(engine->SetRenderEffect(engine->GetEffectNums() - 1), S_OK);
    Picture key(static_cast<size_t>(row) * height);
    ASSERT_EQ(engine->Render(0, 100, 0), S_OK);
    ASSERT_EQ(engine->ReadFrame(key.data(), row), S_OK);
    size_t opaque = 0, outside = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (key[(static_cast<size_t>(y) * width + x) * 4 + 3] == 0) continue;
        ++opaque;
        if (x < width / 20 || x >= width - width / 20 || y < height / 20 || y >= height - height / 20) ++outside;
      }
    }
    const double share = static_cast<double>(opaque) / (static_cast<double>(width) * height);
    std::printf("%-15s %4dx%-4d keys %.1f %% of the frame\n", name, width, height, share * 100);
    EXPECT_GT(opaque, 0u) << name;
    EXPECT_LT(share, 0.25) << name << ": the key holds more than its graphic";
    EXPECT_EQ(outside, 0u) << name << ": the graphic leaves the title-safe area";
  }
}

// A host that changes the size of a running engine gets its sources exactly as before at every
// size, 640 wide too (where the editor's views turn to wireframes).
TEST(TransitionResize, TheEndsHoldAfterTheSizeChanges) {
  ApplicationFolderScope folder{DefaultLibrary().wstring() + L"/"};
  CMirqInf* engine = getMirq();
  engine->SetPixel(320, 180);
  ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  ASSERT_EQ(engine->LoadEffect(L"effect\\Demo\\PagePeel.MIRQ"), S_OK);
  ASSERT_EQ(engine->SetRenderEffect(engine->GetEffectNums() - 1), S_OK);
  for (const auto& [width, height] : {std::pair{640, 360}, std::pair{1280, 720}, std::pair{1024, 576}, std::pair{640, 360}}) {
    ASSERT_EQ(engine->SetPixel(static_cast<unsigned>(width), static_cast<unsigned>(height)), S_OK);
    const Picture first = Grid(width, height);
    const unsigned row = static_cast<unsigned>(width) * 4;
    ASSERT_EQ(engine->SetChannelFrame(1, first.data(), width, height, row), S_OK);
    Picture frame(first.size());
    ASSERT_EQ(engine->RenderAt(0, 0, 0), S_OK);
    ASSERT_EQ(engine->ReadFrame(frame.data(), row), S_OK);
    EXPECT_GE(Psnr(frame, first), 40.0) << width << "x" << height;
  }
  engine->DeleteMirq();
  engine->SetPixel(640, 480);
}

INSTANTIATE_TEST_SUITE_P(HdSizes, TransitionEnds, testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}),
                         [](const auto& size) {
                           return std::to_string(size.param.first) + "x" + std::to_string(size.param.second);
                         });

}  // namespace
}  // namespace mirq::test
