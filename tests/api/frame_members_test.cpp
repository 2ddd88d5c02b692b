#include "api/frame_members.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mirq/MirqFrameFamily.h"
#include "platform/project_state.h"

namespace mirq {
// Named, not anonymous: the toy class defines members the tests do not all call.
namespace toy {

// A core with one track per flag rule, and an interface class over it as a scene class, the
// camera and the shape effects declare theirs.
struct ToyCore {
  CFrameCore<float> level{5.0f};
  CFrameCore<_ColorDataParams> tint{{1, 2, 3}};
  CFrameCore<float> wave{0.5f};
  CFrameCore<float> quiet{0.5f};
};

class CToyInf {
 public:
  explicit CToyInf(ToyCore* core) : core_(core) {}
  MIRQ_FRAME_FAMILY(Level, float);
  MIRQ_FRAME_KEYS(Tint);
  MIRQ_FRAME_VALUES(TintFrame, _ColorDataParams);
  MIRQ_FX_FRAME_FAMILY(Wave, float);
  MIRQ_FX_FRAME_FAMILY(Quiet, float);

 private:
  ToyCore* core_;
};

MIRQ_DEFINE_FRAME_FAMILY(CToyInf, Level, float, EditMark::kEdits, core_->level)
MIRQ_DEFINE_FRAME_KEYS(CToyInf, Tint, EditMark::kEditsAndCopy, core_->tint)
MIRQ_DEFINE_FRAME_VALUES(CToyInf, TintFrame, _ColorDataParams, EditMark::kEditsAndCopy, core_->tint)
MIRQ_DEFINE_FX_FRAME_FAMILY(CToyInf, Wave, float, EditMark::kEdits, core_->wave)
MIRQ_DEFINE_FX_FRAME_FAMILY(CToyInf, Quiet, float, EditMark::kNever, core_->quiet)

}  // namespace toy

namespace {

using ::testing::ElementsAre;
using toy::CToyInf;
using toy::ToyCore;

class FrameFamily : public ::testing::Test {
 protected:
  void SetUp() override { ClearProjectChanged(); }
  void TearDown() override { ClearProjectChanged(); }

  // Runs a member on a keyed track with a copy taken, from a clear flag; returns the flag.
  int MarksAfter(const std::function<void()>& member) {
    ClearProjectChanged();
    member();
    return ProjectChanged();
  }

  ToyCore core;
  CToyInf inf{&core};
};

TEST_F(FrameFamily, SceneCreateTurnsAStaticTrackIntoAPathOfItsValue) {
  EXPECT_EQ(inf.CreateLevelFrame(50), 0);
  EXPECT_THAT(core.level.GetKeys(), ElementsAre(std::pair{0, 5.0f}, std::pair{50, 5.0f}, std::pair{100, 5.0f}));
  float value = 0;
  EXPECT_EQ(inf.GetLevel(value, 25), 0);
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(inf.CreateLevelFrame(101), E_FAIL);
}

TEST_F(FrameFamily, ShapeEffectCreateNeedsAPathFirst) {
  EXPECT_EQ(inf.CreateWaveFrame(50), E_FAIL);
  EXPECT_EQ(core.wave.State(), PATH_NONE);
  EXPECT_EQ(inf.CreateWavePath(), 0);
  EXPECT_EQ(inf.CreateWaveFrame(50), 0);
  std::vector<int> frames;
  EXPECT_EQ(inf.CheckUpWaveFrame(frames), 0);
  EXPECT_THAT(frames, ElementsAre(0, 50, 100));
  EXPECT_EQ(inf.DeleteWavePath(), 0);
  EXPECT_EQ(inf.DeleteWavePath(), E_FAIL);
}

TEST_F(FrameFamily, MembersForwardToTheirOwnTrack) {
  ASSERT_EQ(inf.CreateTintFrame(0), 0);
  EXPECT_EQ(inf.SetTintFrame({200, 100, 0}, 100), 0);
  EXPECT_EQ(inf.CopyTintFrame(100), 0);
  EXPECT_EQ(inf.IsCopyTintFrame(), 1);
  EXPECT_EQ(inf.IsCopyLevelFrame(), 0);
  EXPECT_EQ(inf.PasteTintFrame(30), 0);
  EXPECT_EQ(inf.DeleteTintFrame(30), 0);
  _ColorDataParams tint;
  EXPECT_EQ(inf.GetTintFrame(tint, 50), 0);
  EXPECT_EQ(tint.red, 100u);
  EXPECT_EQ(inf.DeleteAllTintFrame(), 0);
  EXPECT_EQ(core.tint.State(), PATH_NONE);
  EXPECT_EQ(core.level.State(), PATH_NONE);
}

struct MarkCase {
  const char* member;
  std::function<void(CToyInf&, int frame)> call;  // frame is a free inner frame
  int scene;                                      // flag after the kEdits member
  int camera;                                     // after the kEditsAndCopy member
  int silent;                                     // after the kNever member
};

// The flag follows the member and the class's rule, whether the call succeeds or not.
TEST_F(FrameFamily, EditingMembersMarkTheProjectByTheClassRule) {
  std::vector<int> frames;
  float f = 0;
  _ColorDataParams c;
  const MarkCase cases[] = {
      {"DeleteAll", [](CToyInf& i, int) { i.DeleteAllLevelFrame(); }, 1, 1, 1},
      {"Create", [](CToyInf& i, int fr) { i.CreateLevelFrame(fr); }, 1, 1, 1},
      {"Delete", [](CToyInf& i, int fr) { i.DeleteLevelFrame(fr); }, 1, 1, 1},
      {"Paste", [](CToyInf& i, int fr) { i.PasteLevelFrame(fr); }, 1, 1, 1},
      {"Set", [](CToyInf& i, int fr) { i.SetLevel(1.0f, fr); }, 1, 1, 1},
      {"Copy", [](CToyInf& i, int) { i.CopyLevelFrame(0); }, 0, 1, 0},
      {"IsCopy", [](CToyInf& i, int) { i.IsCopyLevelFrame(); }, 0, 0, 0},
      {"CheckUp", [&](CToyInf& i, int) { i.CheckUpLevelFrame(frames); }, 0, 0, 0},
      {"Get", [&](CToyInf& i, int fr) { i.GetLevel(f, fr); }, 0, 0, 0},
  };
  for (const MarkCase& m : cases) {
    EXPECT_EQ(MarksAfter([&] { m.call(inf, 40); }), m.scene) << m.member;
    EXPECT_EQ(MarksAfter([&] { m.call(inf, 200); }), m.scene) << m.member << " failing";
  }
  // The camera rule and the silent rule, on the members that differ from the scene rule.
  EXPECT_EQ(MarksAfter([&] { inf.CopyTintFrame(0); }), 1);
  EXPECT_EQ(MarksAfter([&] { inf.SetTintFrame(c, 0); }), 1);
  EXPECT_EQ(MarksAfter([&] { inf.GetTintFrame(c, 0); }), 0);
  EXPECT_EQ(MarksAfter([&] { inf.CopyWaveFrame(0); }), 0);
  EXPECT_EQ(MarksAfter([&] { inf.CreateWavePath(); }), 1);
  EXPECT_EQ(MarksAfter([&] { inf.DeleteWavePath(); }), 1);
  for (const auto& silent : std::vector<std::function<void()>>{
           [&] { inf.CreateQuietPath(); }, [&] { inf.CreateQuietFrame(40); }, [&] { inf.SetQuiet(1.0f, 40); },
           [&] { inf.CopyQuietFrame(40); }, [&] { inf.PasteQuietFrame(60); }, [&] { inf.DeleteQuietFrame(40); },
           [&] { inf.DeleteAllQuietFrame(); }, [&] { inf.DeleteQuietPath(); }})
    EXPECT_EQ(MarksAfter(silent), 0);
}

}  // namespace
}  // namespace mirq
