// A wipe's soft edge at 1080p follows its shape smoothly: no stair-steps from the map's texels
// or from its 8-bit values. With both channels black only the edge's coloured band shows; where
// it crosses half its brightness, row by row, must run as a smooth curve.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "mirq/mirq.h"
#include "support/test_support.h"
#include "tool_run.h"

namespace mirq::test {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// Where, searching from the left edge of row y, the band's brightness first rises through
// half of `peak`: a sub-pixel column, or -1.
double Crossing(const std::vector<uint8_t>& rgba, int y, double peak) {
  const uint8_t* row = &rgba[static_cast<size_t>(y) * kWidth * 4];
  for (int x = 1; x < kWidth / 2; ++x) {
    const double before = row[(x - 1) * 4], here = row[x * 4];
    if (before < peak / 2 && here >= peak / 2) return x - 1 + (peak / 2 - before) / (here - before);
  }
  return -1;
}

struct EdgeCase {
  const char* effect;
  float progress;
};

class WipeEdge : public testing::TestWithParam<EdgeCase> {
 protected:
  void SetUp() override {
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }

  ApplicationFolderScope folder{DefaultLibrary().wstring() + L"/"};
  CMirqInf* engine = getMirq();
};

TEST_P(WipeEdge, TheSoftEdgeRunsSmoothlyAt1080p) {
  const auto [effect, progress] = GetParam();
  std::vector<uint8_t> black(static_cast<size_t>(kWidth) * kHeight * 4, 0);
  for (size_t i = 3; i < black.size(); i += 4) black[i] = 255;
  for (int channel : {1, 2}) ASSERT_EQ(engine->SetChannelFrame(channel, black.data(), kWidth, kHeight, kWidth * 4), S_OK);
  const std::string path = std::string("effect\\Demo\\") + effect + ".MIRQ";
  ASSERT_EQ(engine->LoadEffect(std::wstring(path.begin(), path.end()).c_str()), S_OK);
  ASSERT_EQ(engine->SetRenderEffect(engine->GetEffectNums() - 1), S_OK);
  std::vector<uint8_t> frame(black.size());
  ASSERT_EQ(engine->RenderAt(0, progress, 0), S_OK);
  ASSERT_EQ(engine->ReadFrame(frame.data(), kWidth * 4), S_OK);

  // Rows above the middle, where the edge runs steeply enough to cross each row once and a
  // diamond has no corner.
  double peak = 0;
  for (size_t i = 0; i < frame.size(); i += 4) peak = std::max(peak, static_cast<double>(frame[i]));
  ASSERT_GT(peak, 100) << "no edge band in the frame";
  std::vector<double> edge;
  for (int y = kHeight / 4; y < kHeight * 7 / 16; ++y) {
    const double x = Crossing(frame, y, peak);
    ASSERT_GE(x, 0) << "row " << y;
    edge.push_back(x);
  }
  // A smooth curve bends by a fraction of a pixel from row to row; stair-steps jump.
  double squares = 0;
  for (size_t i = 1; i + 1 < edge.size(); ++i) {
    const double bend = edge[i + 1] - 2 * edge[i] + edge[i - 1];
    squares += bend * bend;
  }
  const double roughness = std::sqrt(squares / static_cast<double>(edge.size() - 2));
  std::printf("%-12s at %4.1f %%: edge roughness %.3f px\n", effect, progress, roughness);
  EXPECT_LT(roughness, 0.2) << effect;
}

INSTANTIATE_TEST_SUITE_P(Wipes, WipeEdge,
                         testing::Values(EdgeCase{"IrisOpen", 50}, EdgeCase{"DiamondWipe", 40}, EdgeCase{"WipeRight", 50}),
                         [](const auto& c) { return std::string(c.param.effect); });

}  // namespace
}  // namespace mirq::test
