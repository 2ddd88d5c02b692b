// Whether a track gives one value at every progress, and the stamp that tells what was worked
// out from it that it changed. A stamp that stayed put through a change would leave a matrix
// or colour of the frame before on screen.
#include <gtest/gtest.h>

#include <functional>

#include "anim/constant_inputs.h"
#include "anim/frame_core.h"
#include "support/track_bytes.h"

namespace mirq {
namespace {

using test::TrackWithKeys;

TEST(ConstantTrack, HoldsForStaticTracksAndKeyedFloatsOfOneValue) {
  struct Case {
    const char* name;
    std::function<bool()> constant;
  };
  const Case cases[] = {
      {"static float", [] { return CFrameCore<float>(2.0f).IsConstant(); }},
      {"static vector", [] { return CFrameCore<D3DXVECTOR3>(D3DXVECTOR3(1, 2, 3)).IsConstant(); }},
      {"path just made", [] {
         CFrameCore<float> t(2.0f);
         t.CreatePath();
         return t.IsConstant();
       }},
      {"keys of one float value", [] { return TrackWithKeys<float>({{0, 3}, {40, 3}, {100, 3}}).IsConstant(); }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.constant()) << c.name;
}

TEST(ConstantTrack, DoesNotHoldWhereTheValueCanDifferWithProgress) {
  struct Case {
    const char* name;
    std::function<bool()> constant;
  };
  const Case cases[] = {
      {"keys of two values", [] { return TrackWithKeys<float>({{0, 3}, {100, 4}}).IsConstant(); }},
      {"an inner key apart", [] { return TrackWithKeys<float>({{0, 3}, {50, 9}, {100, 3}}).IsConstant(); }},
      // Evaluation fails between the keys, and succeeds on them.
      {"no end key", [] { return TrackWithKeys<float>({{0, 3}, {50, 3}}).IsConstant(); }},
      // Blending equal vectors rounds: the value between the keys is not the keys' bit for bit.
      {"vector keys of one value",
       [] { return TrackWithKeys<D3DXVECTOR3>({{0, {0.1f, 0.7f, 3}}, {100, {0.1f, 0.7f, 3}}}).IsConstant(); }},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.constant()) << c.name;
}

TEST(ConstantTrack, KeyedFloatsOfOneValueGiveThatValueBetweenTheKeys) {
  const float value = 0.1f;
  const CFrameCore<float> track = TrackWithKeys<float>({{0, value}, {100, value}});
  ASSERT_TRUE(track.IsConstant());
  for (float progress = 0; progress <= 1; progress += 0.0037f) {
    float out = 0;
    ASSERT_EQ(track.GetValue(progress, out), 0);
    ASSERT_EQ(out, value) << progress;
  }
}

// Every member that changes a track, each on a track of its own.
TEST(TrackStamp, EveryChangeGivesANewStamp) {
  struct Change {
    const char* name;
    std::function<void(CFrameCore<float>&)> apply;
    bool keyed;  // the change is made on a path with keys 0, 50 and 100
  };
  const Change changes[] = {
      {"static value set", [](auto& t) { t.SetValue(5, 0); }, false},
      {"static value set in place", [](auto& t) { t.SetStaticValue(5); }, false},
      {"path made", [](auto& t) { t.CreatePath(); }, false},
      {"key set", [](auto& t) { t.SetValue(5, 50); }, true},
      {"key made", [](auto& t) { t.CreateFrame(30); }, true},
      {"key set where none was", [](auto& t) { t.SetValue(5, 30); }, true},
      {"key deleted", [](auto& t) { t.DeleteFrame(50); }, true},
      {"path deleted", [](auto& t) { t.DeletePath(); }, true},
      {"key pasted",
       [](auto& t) {
         t.CopyFrame(0);
         t.PasteFrame(50);
       },
       true},
      {"record loaded", [](auto& t) { test::Load(t, test::StaticRecord(7.0f).data()); }, false},
      {"track copied in", [](auto& t) { t.AssignTrack(CFrameCore<float>(9.0f)); }, false},
  };
  for (const Change& c : changes) {
    CFrameCore<float> track(1.0f);
    if (c.keyed) {
      ASSERT_EQ(track.CreatePath(), 0);
      ASSERT_EQ(track.SetValue(2, 50), 0);
    }
    const uint64_t before = track.Stamp();
    c.apply(track);
    EXPECT_NE(track.Stamp(), before) << c.name;
  }
}

TEST(TrackStamp, KeyingAStaticTrackEndsItsConstancy) {
  CFrameCore<float> track(1.0f);
  ConstantInputs<1> inputs;
  inputs.Remember(track);
  EXPECT_TRUE(inputs.Unchanged(track));
  track.CreatePath();
  EXPECT_TRUE(inputs.Unchanged(track) == false);
  inputs.Remember(track);
  EXPECT_TRUE(inputs.Unchanged(track));  // keys 0 and 100 of one value still hold it
  track.SetValue(4, 100);
  EXPECT_FALSE(track.IsConstant());
  EXPECT_FALSE(inputs.Unchanged(track));
  inputs.Remember(track);
  EXPECT_FALSE(inputs.Unchanged(track));  // nothing is remembered of a track that varies
}

TEST(ConstantInputs, HoldUntilOneOfTheirTracksChanges) {
  CFrameCore<float> a(1.0f), b(2.0f), elsewhere(3.0f);
  ConstantInputs<2> inputs;
  EXPECT_FALSE(inputs.Unchanged(a, b));  // nothing remembered yet
  inputs.Remember(a, b);
  EXPECT_TRUE(inputs.Unchanged(a, b));
  elsewhere.SetValue(4, 0);  // the tracks are looked at again, and still match
  EXPECT_TRUE(inputs.Unchanged(a, b));
  EXPECT_TRUE(inputs.Unchanged(a, b));
  b.SetValue(5, 0);
  EXPECT_FALSE(inputs.Unchanged(a, b));
  inputs.Remember(a, b);
  a = elsewhere;  // a copy is a change too
  EXPECT_FALSE(inputs.Unchanged(a, b));
}

}  // namespace
}  // namespace mirq
