// Evaluation runs for every track on every frame and must not allocate.
#include <gtest/gtest.h>

#include "anim/frame_core.h"
#include "support/allocation_counter.h"

namespace mirq {
namespace {

template <typename T>
long AllocationsWhileEvaluating(const CFrameCore<T>& track) {
  T out{};
  long before = test::AllocationCount();
  for (int i = -50; i <= 150; ++i) {
    track.GetValue(static_cast<float>(i) / 100.0f, out);
    track.GetValue(static_cast<float>(i) / 97.0f, out);
  }
  return test::AllocationCount() - before;
}

TEST(Evaluation, NeverAllocates) {
  CFrameCore<float> scalar(1.0f);
  EXPECT_EQ(AllocationsWhileEvaluating(scalar), 0);
  ASSERT_EQ(scalar.CreatePath(), 0);
  for (int frame = 1; frame < 100; frame += 3) ASSERT_EQ(scalar.SetValue(static_cast<float>(frame), frame), 0);
  EXPECT_EQ(AllocationsWhileEvaluating(scalar), 0);

  CFrameCore<_TransformDataParams> path;
  ASSERT_EQ(path.CreatePath(), 0);
  ASSERT_EQ(path.CreateFrame(40), 0);
  EXPECT_EQ(AllocationsWhileEvaluating(path), 0);

  CFrameCore<_ColorDataParams> color({255, 0, 0});
  ASSERT_EQ(color.CreatePath(), 0);
  EXPECT_EQ(AllocationsWhileEvaluating(color), 0);
}

}  // namespace
}  // namespace mirq
