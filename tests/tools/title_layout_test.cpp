// The default library's titles as a graphics operator judges them on air: a lower third's
// letters stay inside its bar, and a 3D title's letters never run into each other however
// deep and bold they grow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mirq/mirq.h"
#include "support/test_support.h"
#include "tool_run.h"

namespace mirq::test {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

class TitleLayout : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    ASSERT_EQ(engine->SetOutputAlpha(1), S_OK);
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }

  void Load(const std::wstring& name) {
    ASSERT_EQ(engine->LoadEffect((L"effect\\Demo\\" + name + L".MIRQ").c_str()), S_OK);
    ASSERT_EQ(engine->SetRenderEffect(engine->GetEffectNums() - 1), S_OK);
  }

  // The key at a progress: RGBA, top row first, clear where nothing is drawn.
  std::vector<uint8_t> Frame(float progress) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
    EXPECT_EQ(engine->RenderAt(0, progress, 0), S_OK);
    EXPECT_EQ(engine->ReadFrame(rgba.data(), kWidth * 4), S_OK);
    return rgba;
  }

  ApplicationFolderScope folder{DefaultLibrary().wstring() + L"/"};
  CMirqInf* engine = getMirq();
};

struct Rows {
  int top = kHeight, bottom = -1;
  void Add(int y) { top = std::min(top, y), bottom = std::max(bottom, y); }
};

TEST_F(TitleLayout, TheLowerThirdsLettersStayInsideItsBar) {
  Load(L"LowerThird");
  for (const float progress : {40.0f, 70.0f, 100.0f}) {
    const std::vector<uint8_t> key = Frame(progress);
    Rows bar, letters;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t* p = &key[(static_cast<size_t>(y) * kWidth + x) * 4];
        if (p[3] == 0) continue;
        if (p[2] > p[0] + 60) bar.Add(y);                          // the blue plate
        if (std::min({p[0], p[1], p[2]}) > 200) letters.Add(y);  // the white title
      }
    }
    ASSERT_GE(bar.bottom, 0) << progress;
    ASSERT_GE(letters.bottom, 0) << progress;
    EXPECT_GT(letters.top, bar.top) << "at " << progress << " %";
    EXPECT_LT(letters.bottom, bar.bottom) << "the descenders hang below the bar at " << progress << " %";
  }
}

TEST_F(TitleLayout, TheBevelledTitlesLettersNeverTouch) {
  Load(L"BevelTitle");
  for (int progress = 0; progress <= 100; progress += 5) {
    const std::vector<uint8_t> key = Frame(static_cast<float>(progress));
    // Columns with anything drawn in them; four letters make four runs of them.
    std::vector<bool> drawn(kWidth);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (key[(static_cast<size_t>(y) * kWidth + x) * 4 + 3] != 0) drawn[x] = true;
    int runs = 0;
    for (int x = 0; x < kWidth; ++x)
      if (drawn[x] && (x == 0 || !drawn[x - 1])) ++runs;
    EXPECT_EQ(runs, 4) << "letters run into each other at " << progress << " %";
  }
}

}  // namespace
}  // namespace mirq::test
