#include "anim/frame_core.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/track_bytes.h"

namespace mirq {
namespace {

using test::TrackWithKeys;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<int> Frames(CFrameCore<float>& track) {
  std::vector<int> frames{-7};
  EXPECT_EQ(track.CheckUpFrame(frames), 0);
  return frames;
}

float ValueAt(const CFrameCore<float>& track, float progress) {
  float out = -999.0f;
  EXPECT_EQ(track.GetValue(progress, out), 0) << "at progress " << progress;
  return out;
}

// Keys 0 = 0 and 100 = 8: an edited path, as CreatePath and SetValue make it.
class KeyedTrack : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(track.CreatePath(), 0);
    ASSERT_EQ(track.SetValue(8.0f, 100), 0);
  }
  CFrameCore<float> track{0.0f};
};

TEST(StaticTrack, YieldsItsValueEverywhereAndHasNoKeys) {
  CFrameCore<float> track(3.5f);
  for (float p : {-1.0f, 0.0f, 0.37f, 1.0f, 7.0f}) EXPECT_EQ(ValueAt(track, p), 3.5f);
  EXPECT_THAT(Frames(track), IsEmpty());
  EXPECT_EQ(track.State(), PATH_NONE);
  EXPECT_EQ(track.IsCopyFrame(), 0);
}

TEST(StaticTrack, KeyOperationsFailAndChangeNothing) {
  CFrameCore<float> track(3.5f);
  EXPECT_EQ(track.DeleteFrame(50), E_FAIL);
  EXPECT_EQ(track.CreateFrame(50), E_FAIL);
  EXPECT_EQ(track.CopyFrame(0), E_FAIL);
  EXPECT_EQ(track.PasteFrame(0), E_FAIL);
  EXPECT_EQ(track.DeletePath(), E_FAIL);
  EXPECT_EQ(track.State(), PATH_NONE);
  EXPECT_EQ(track.StaticValue(), 3.5f);
  EXPECT_TRUE(track.GetKeys().empty());
}

TEST(StaticTrack, SetValueStoresTheStaticValueForFramesOnTheAxisOnly) {
  CFrameCore<float> track(1.0f);
  EXPECT_EQ(track.SetValue(2.0f, 0), 0);
  EXPECT_EQ(track.SetValue(4.0f, 100), 0);
  EXPECT_EQ(track.SetValue(5.0f, 101), E_FAIL);
  EXPECT_EQ(track.SetValue(6.0f, -1), E_FAIL);
  EXPECT_EQ(track.StaticValue(), 4.0f);
  EXPECT_TRUE(track.GetKeys().empty());
}

TEST(CreatePath, AddsBothEndKeysWithTheStaticValueOnce) {
  CFrameCore<float> track(3.0f);
  EXPECT_EQ(track.CreatePath(), 0);
  EXPECT_EQ(track.State(), PATH_FRAME);
  EXPECT_THAT(Frames(track), ElementsAre(0, 100));
  ASSERT_EQ(track.SetValue(9.0f, 100), 0);
  EXPECT_EQ(track.CreatePath(), 0);  // a second call keeps the keys as they are
  EXPECT_EQ(track.GetKeys().at(100), 9.0f);
  EXPECT_EQ(track.GetKeys().at(0), 3.0f);
}

TEST_F(KeyedTrack, CreateFrameInterpolatesAndGetValueHitsTheStoredKey) {
  EXPECT_EQ(track.CreateFrame(25), 0);
  EXPECT_EQ(track.GetKeys().at(25), 2.0f);
  EXPECT_EQ(ValueAt(track, 0.25f), 2.0f);
  EXPECT_EQ(ValueAt(track, -1.0f), 0.0f);
  EXPECT_EQ(ValueAt(track, 7.0f), 8.0f);
}

TEST_F(KeyedTrack, CreateFrameOnAnExistingKeyChangesNothing) {
  ASSERT_EQ(track.SetValue(5.0f, 40), 0);
  EXPECT_EQ(track.CreateFrame(40), 0);
  EXPECT_EQ(track.CreateFrame(0), 0);
  EXPECT_EQ(track.CreateFrame(100), 0);
  EXPECT_EQ(track.GetKeys().at(40), 5.0f);
  EXPECT_EQ(track.GetKeys().size(), 3u);
}

TEST_F(KeyedTrack, CreateFrameRefusesFramesOffTheAxis) {
  EXPECT_EQ(track.CreateFrame(-1), E_FAIL);
  EXPECT_EQ(track.CreateFrame(101), E_FAIL);
  EXPECT_THAT(Frames(track), ElementsAre(0, 100));
}

TEST_F(KeyedTrack, ValuesMoveLinearlyBetweenTheEnclosingKeys) {
  ASSERT_EQ(track.SetValue(4.0f, 50), 0);
  ASSERT_EQ(track.SetValue(0.0f, 100), 0);
  EXPECT_EQ(ValueAt(track, 0.125f), 1.0f);
  EXPECT_EQ(ValueAt(track, 0.75f), 2.0f);
  EXPECT_EQ(ValueAt(track, 0.5f), 4.0f);
}

TEST_F(KeyedTrack, SetValueAtANewFrameCreatesTheKeyThenOverwritesIt) {
  EXPECT_EQ(track.SetValue(-5.0f, 40), 0);
  EXPECT_THAT(Frames(track), ElementsAre(0, 40, 100));
  EXPECT_EQ(track.GetKeys().at(40), -5.0f);
  EXPECT_EQ(track.SetValue(1.0f, 101), E_FAIL);
  EXPECT_EQ(track.SetValue(1.0f, -1), E_FAIL);
  EXPECT_EQ(track.GetKeys().size(), 3u);
}

TEST_F(KeyedTrack, DeleteFrameRemovesInnerKeysOnly) {
  ASSERT_EQ(track.CreateFrame(30), 0);
  EXPECT_EQ(track.DeleteFrame(0), E_FAIL);
  EXPECT_EQ(track.DeleteFrame(100), E_FAIL);
  EXPECT_EQ(track.DeleteFrame(-3), E_FAIL);
  EXPECT_EQ(track.DeleteFrame(130), E_FAIL);
  EXPECT_EQ(track.DeleteFrame(31), E_FAIL);
  EXPECT_EQ(track.DeleteFrame(30), 0);
  EXPECT_EQ(track.DeleteFrame(30), E_FAIL);
  EXPECT_THAT(Frames(track), ElementsAre(0, 100));
}

TEST_F(KeyedTrack, DeletePathKeepsTheValueOfKeyZero) {
  ASSERT_EQ(track.SetValue(6.0f, 0), 0);
  EXPECT_EQ(track.DeletePath(), 0);
  EXPECT_EQ(track.State(), PATH_NONE);
  EXPECT_EQ(track.StaticValue(), 6.0f);
  EXPECT_THAT(Frames(track), IsEmpty());
}

TEST_F(KeyedTrack, CopiedKeyPastesManyTimesUntilThePathIsDeleted) {
  ASSERT_EQ(track.SetValue(3.0f, 20), 0);
  EXPECT_EQ(track.PasteFrame(70), E_FAIL);  // nothing copied yet
  EXPECT_EQ(track.CopyFrame(21), E_FAIL);
  EXPECT_EQ(track.CopyFrame(20), 0);
  EXPECT_EQ(track.IsCopyFrame(), 1);
  EXPECT_EQ(track.PasteFrame(70), 0);
  EXPECT_EQ(track.PasteFrame(70), 0);
  EXPECT_EQ(track.PasteFrame(0), 0);
  EXPECT_EQ(track.PasteFrame(101), E_FAIL);
  EXPECT_EQ(track.GetKeys().at(70), 3.0f);
  EXPECT_EQ(track.GetKeys().at(0), 3.0f);
  EXPECT_EQ(track.CopyFrame(100), 0);  // end keys copy too
  ASSERT_EQ(track.DeletePath(), 0);
  EXPECT_EQ(track.IsCopyFrame(), 0);
  ASSERT_EQ(track.CreatePath(), 0);
  EXPECT_EQ(track.PasteFrame(70), E_FAIL);
}

TEST_F(KeyedTrack, CheckUpFrameListsAscendingAndReplacesTheCallersList) {
  for (int frame : {90, 10, 55}) ASSERT_EQ(track.CreateFrame(frame), 0);
  EXPECT_THAT(Frames(track), ElementsAre(0, 10, 55, 90, 100));
}

// A failed DeletePath still forgets the copy: reach a static track that holds a copy by loading
// a static record over a keyed one (loading keeps the copy).
TEST_F(KeyedTrack, FailedDeletePathStillClearsTheCopy) {
  ASSERT_EQ(track.CopyFrame(0), 0);
  ASSERT_TRUE(test::Load(track, test::StaticRecord(1.0f).data()));
  ASSERT_EQ(track.IsCopyFrame(), 1);
  EXPECT_EQ(track.DeletePath(), E_FAIL);
  EXPECT_EQ(track.IsCopyFrame(), 0);
}

struct ClampCase {
  const char* name;
  float value;
  float stored;
};

class ClampedTrack : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampedTrack, SetValueKeepsTheRangeInBothStates) {
  const ClampCase& c = GetParam();
  CFrameCore<float> track(50.0f);
  track.SetClamp(0.0f, 100.0f);
  ASSERT_EQ(track.SetValue(c.value, 30), 0);
  EXPECT_EQ(track.StaticValue(), c.stored);
  ASSERT_EQ(track.CreatePath(), 0);
  ASSERT_EQ(track.SetValue(c.value, 30), 0);
  EXPECT_EQ(track.GetKeys().at(30), c.stored);
  ASSERT_EQ(track.CopyFrame(30), 0);
  ASSERT_EQ(track.PasteFrame(60), 0);
  EXPECT_EQ(track.GetKeys().at(60), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Values, ClampedTrack,
                         ::testing::Values(ClampCase{"above", 150.0f, 100.0f}, ClampCase{"below", -3.0f, 0.0f},
                                           ClampCase{"inside", 42.5f, 42.5f}, ClampCase{"atMaximum", 100.0f, 100.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(UnclampedTrack, StoresValuesAsGiven) {
  CFrameCore<float> track(0.0f);
  ASSERT_EQ(track.SetValue(150.0f, 0), 0);
  EXPECT_EQ(track.StaticValue(), 150.0f);
}

TEST(AssignTrack, TakesStateKeysCopyAndClamp) {
  CFrameCore<float> source(1.0f);
  source.SetClamp(0.0f, 10.0f);
  ASSERT_EQ(source.CreatePath(), 0);
  ASSERT_EQ(source.SetValue(7.0f, 40), 0);
  ASSERT_EQ(source.CopyFrame(40), 0);

  CFrameCore<float> target(5.0f);
  ASSERT_EQ(target.CreatePath(), 0);
  ASSERT_EQ(target.CreateFrame(80), 0);
  target.AssignTrack(source);
  EXPECT_THAT(Frames(target), ElementsAre(0, 40, 100));
  EXPECT_EQ(target.PasteFrame(60), 0);
  EXPECT_EQ(target.GetKeys().at(60), 7.0f);
  EXPECT_EQ(target.SetValue(99.0f, 60), 0);
  EXPECT_EQ(target.GetKeys().at(60), 10.0f);

  CFrameCore<float> still(2.0f);
  target.AssignTrack(still);
  EXPECT_EQ(target.State(), PATH_NONE);
  EXPECT_TRUE(target.GetKeys().empty());
  EXPECT_EQ(target.IsCopyFrame(), 0);
  EXPECT_EQ(ValueAt(target, 0.5f), 2.0f);
  EXPECT_EQ(target.SetValue(99.0f, 0), 0);
  EXPECT_EQ(target.StaticValue(), 99.0f);  // the clamp went with the assignment
}

// Paths read from files may lack an end key or hold keys off the axis.
TEST(PathFromFile, WithoutAnEndKeyOnlyExactHitsEvaluate) {
  CFrameCore<float> track = TrackWithKeys<float>({{0, 1.0f}, {50, 2.0f}});
  float out = -1.0f;
  EXPECT_EQ(track.GetValue(0.25f, out), E_FAIL);
  EXPECT_EQ(out, -1.0f);
  EXPECT_EQ(track.GetValue(0.5f, out), 0);
  EXPECT_EQ(out, 2.0f);
  EXPECT_EQ(track.CreateFrame(25), E_FAIL);
  EXPECT_EQ(track.SetValue(9.0f, 25), E_FAIL);
  EXPECT_EQ(track.SetValue(9.0f, 50), 0);  // an existing key can still be set
  EXPECT_EQ(track.GetKeys().at(50), 9.0f);
  EXPECT_THAT(Frames(track), ElementsAre(0, 50));
}

TEST(PathFromFile, DeletePathWithoutKeyZeroKeepsTheStaticValue) {
  CFrameCore<float> track(4.0f);
  ASSERT_TRUE(test::Load(track, test::KeyedRecord<float>({{50, 2.0f}, {100, 3.0f}}).data()));
  EXPECT_EQ(track.DeletePath(), 0);
  EXPECT_EQ(track.StaticValue(), 4.0f);
}

TEST(PathFromFile, KeysOffTheAxisAreFoundOnlyByExactHits) {
  CFrameCore<float> track = TrackWithKeys<float>({{-20, -7.0f}, {0, 0.0f}, {100, 8.0f}, {150, 40.0f}});
  EXPECT_EQ(ValueAt(track, 1.5f), 40.0f);
  EXPECT_EQ(ValueAt(track, -0.2f), -7.0f);
  EXPECT_EQ(ValueAt(track, 1.2f), 8.0f);
  EXPECT_EQ(ValueAt(track, -0.1f), 0.0f);
  EXPECT_EQ(ValueAt(track, 0.5f), 4.0f);
  EXPECT_EQ(track.DeleteFrame(150), E_FAIL);
  EXPECT_EQ(track.CopyFrame(150), 0);
  EXPECT_EQ(track.CreateFrame(50), 0);
  EXPECT_EQ(track.GetKeys().at(50), 4.0f);
}

}  // namespace
}  // namespace mirq
