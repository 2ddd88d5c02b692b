// Frames between whole percents: a video at more frames than percents moves in every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "mirq/mirq.h"
#include "support/test_support.h"
#include "tool_run.h"

namespace mirq::test {
namespace {

TEST(FractionalProgress, FramesBetweenWholePercentsMoveOnAndWholeOnesAreAsBefore) {
  ApplicationFolderScope folder{DefaultLibrary().wstring() + L"/"};
  CMirqInf* engine = getMirq();
  engine->SetPixel(96, 54);
  ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  ASSERT_EQ(engine->LoadEffect(L"effect\\Demo\\FlyIn.MIRQ"), S_OK);
  ASSERT_EQ(engine->SetRenderEffect(engine->GetEffectNums() - 1), S_OK);
  auto frame = [&](float progress) {
    std::vector<uint8_t> rgba(96 * 54 * 4);
    EXPECT_EQ(engine->RenderAt(0, progress, 0), S_OK) << progress;
    EXPECT_EQ(engine->ReadFrame(rgba.data(), 96 * 4), S_OK);
    return rgba;
  };
  const std::vector<uint8_t> whole = frame(30), between = frame(30.5f), next = frame(31);
  EXPECT_NE(between, whole);
  EXPECT_NE(between, next);
  std::vector<uint8_t> rendered(whole.size());
  ASSERT_EQ(engine->Render(0, 30, 0), S_OK);
  ASSERT_EQ(engine->ReadFrame(rendered.data(), 96 * 4), S_OK);
  EXPECT_EQ(rendered, whole);
  for (float wrong : {-0.01f, 100.01f, std::numeric_limits<float>::quiet_NaN()})
    EXPECT_EQ(engine->RenderAt(0, wrong, 0), E_FAIL) << wrong;
  engine->DeleteMirq();
  engine->SetPixel(640, 480);
}

}  // namespace
}  // namespace mirq::test
