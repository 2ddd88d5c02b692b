// Shape effects on objects: what may be attached and removed, the progress-track link, the
// fragment order the object links, relinking, copies, the records and the working copy.
#include <gmock/gmock.h>

#include <array>
#include <string_view>

#include "fx/peel_shape_fx.h"
#include "fx/ripple_shape_fx.h"
#include "fx/sphere_shape_fx.h"
#include "gfx/fragment_library.h"
#include "mirq/CPeelShapeFxInf.h"
#include "mirq/CRippleShapeFxInf.h"
#include "mirq/CSphereShapeFxInf.h"
#include "object_fixture.h"
#include "platform/project_state.h"
#include "support/track_bytes.h"

namespace mirq::test {
namespace {

class ObjectShapeFx : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    object = Create(Library("tri.ZRO", ObjectFile(u"{TRI}", Triangle())));
    ASSERT_NE(object, nullptr);
  }
  // Every fragment compiles and links: a failure would have shown the user its log.
  void TearDown() override {
    EXPECT_THAT(messages.messages(), testing::IsEmpty());
    ObjectTest::TearDown();
  }
  // The program the engine links for these fragments between the data and render ones.
  gfx::Program* ProgramOf(std::initializer_list<std::string_view> effects) {
    std::vector<std::string_view> fragments = {"BasicDataVSFragment"};
    fragments.insert(fragments.end(), effects);
    fragments.push_back("BasicRenderVSFragment");
    return EngineCore().fragments()->Link(fragments, "RenderWithSingleLight0PS",
                                          PixelDefines(Core(object).pixelOptions).text());
  }
  CObjectInf* object = nullptr;
};

TEST_F(ObjectShapeFx, AttachAndRemoveFollowTheKindsAndRefuseDuplicates) {
  struct Step {
    const char* what;
    bool add;
    uint32_t type;
    long result;
    int count;
  };
  const Step steps[] = {
      {"ripple", true, FX_RIPPLE, S_OK, 1},
      {"a second ripple", true, FX_RIPPLE, E_FAIL, 1},
      {"a filter", true, FX_GREY_SHADE, E_FAIL, 1},
      {"no type", true, 9, E_FAIL, 1},
      {"none", true, FX_NONE, S_OK, 1},
      {"peel", true, FX_PEEL, S_OK, 2},
      {"remove none", false, FX_NONE, E_FAIL, 2},
      {"remove the font", false, FX_FONT, E_FAIL, 2},
      {"remove a missing sphere", false, FX_SPHERE, E_FAIL, 2},
      {"remove the ripple", false, FX_RIPPLE, S_OK, 1},
  };
  for (const Step& step : steps) {
    ClearProjectChanged();
    const long result = step.add ? object->AddShapeFx(static_cast<FX_TYPE>(step.type))
                                 : object->DeleteShapeFx(static_cast<FX_TYPE>(step.type));
    EXPECT_EQ(result, step.result) << step.what;
    EXPECT_EQ(object->GetShapeFxNum(), step.count) << step.what;
    EXPECT_EQ(ProjectChanged(), 1) << step.what;
  }
  EXPECT_EQ(object->GetShapeFxInf(0)->GetType(), FX_PEEL);

  CObjectInf* group = effect->CreateObject(nullptr, nullptr);
  EXPECT_EQ(group->AddShapeFx(FX_RIPPLE), S_OK);
  EXPECT_EQ(group->DeleteShapeFx(FX_RIPPLE), S_OK);
  EXPECT_EQ(group->GetShapeFxNum(), 0);
}

TEST_F(ObjectShapeFx, InterfacesByIndex) {
  ASSERT_EQ(object->AddShapeFx(FX_CHANGE), S_OK);
  ASSERT_EQ(object->AddShapeFx(FX_RIPPLE), S_OK);
  ASSERT_EQ(object->AddShapeFx(FX_SPHERE), S_OK);
  EXPECT_EQ(object->GetShapeFxInf(0), nullptr);
  ASSERT_NE(object->GetShapeFxInf(1), nullptr);
  EXPECT_EQ(object->GetShapeFxInf(1)->GetType(), FX_RIPPLE);
  EXPECT_NE(dynamic_cast<CRippleShapeFxInf*>(object->GetShapeFxInf(1)), nullptr);
  EXPECT_EQ(object->GetShapeFxInf(2)->GetType(), FX_SPHERE);
  EXPECT_EQ(object->GetShapeFxInf(3), nullptr);
}

TEST_F(ObjectShapeFx, ASphereOrChangeLendsTheObjectItsProgressTrack) {
  float value = 0;
  EXPECT_EQ(object->SetAnimProgressFrame(50, 0), E_FAIL);
  ASSERT_EQ(object->AddShapeFx(FX_SPHERE), S_OK);
  auto* sphere = static_cast<CSphereShapeFxInf*>(object->GetShapeFxInf(0));
  auto& core = static_cast<CSphereShapeFxCore&>(*Core(object).ShapeFx(0));
  ASSERT_EQ(object->SetAnimProgressFrame(50, 0), S_OK);
  EXPECT_EQ(core.Progress().StaticValue(), 0.5f);
  ASSERT_EQ(sphere->SetSphereProgress(50, 0), S_OK);
  EXPECT_EQ(core.Progress().StaticValue(), 50.0f);
  ASSERT_EQ(sphere->GetSphereProgress(value, 30), S_OK);
  EXPECT_EQ(value, 50.0f);
  // A ripple lends nothing; removing the sphere withdraws its track.
  ASSERT_EQ(object->AddShapeFx(FX_RIPPLE), S_OK);
  EXPECT_EQ(Core(object).ProgressTrack(), &core.Progress());
  ASSERT_EQ(object->DeleteShapeFx(FX_SPHERE), S_OK);
  EXPECT_EQ(object->GetAnimProgressFrame(value, 0), E_FAIL);
  ASSERT_EQ(object->AddShapeFx(FX_CHANGE), S_OK);
  EXPECT_EQ(object->SetAnimProgressFrame(100, 0), S_OK);
  EXPECT_EQ(Core(object).ProgressTrack(), Core(object).ShapeFx(1)->OwnerProgressTrack());
}

TEST_F(ObjectShapeFx, ASkinnedObjectKeepsItsAnimationTrackAndItsBones) {
  PartSpec part;
  part.skinned = {Skinned(0, 0, 0, {{0.0f, 1.0f}}), Skinned(1, 0, 0, {{0.0f, 1.0f}}), Skinned(0, 1, 0, {{0.0f, 1.0f}})};
  part.frames = {{Translation(0, 0, 0, 2)}};
  MeshSpec mesh;
  mesh.skinned = true;
  mesh.parts = {part};
  CObjectInf* skinned = Create(Library("skin.ZRO", ObjectFile(u"{SKIN}", mesh)));
  ASSERT_NE(skinned, nullptr);
  CFrameCore<float>* animation = &Core(skinned).Animation();
  ASSERT_EQ(skinned->AddShapeFx(FX_SPHERE), S_OK);
  EXPECT_EQ(Core(skinned).ProgressTrack(), animation);
  ASSERT_EQ(skinned->SetAnimProgressFrame(100, 0), S_OK);
  static_cast<CSphereShapeFxCore&>(*Core(skinned).ShapeFx(0)).Progress().SetValue(1, 0);
  Core(skinned).RefreshVertices(0.5f);
  // The bones move the copy; the sphere does not.
  EXPECT_EQ(Core(skinned).workingParts()[0].skinned[1].x, 1.0f);
  EXPECT_EQ(Core(skinned).workingParts()[0].skinned[1].z, 2.0f);
  ASSERT_EQ(skinned->DeleteShapeFx(FX_SPHERE), S_OK);
  EXPECT_EQ(Core(skinned).ProgressTrack(), animation);
  EXPECT_EQ(Core(skinned).program(), EngineCore().fragments()->Link(
                                         std::array<std::string_view, 2>{"BasicAnimDataVSFragment", "BasicRenderVSFragment"},
                                         "RenderWithSingleLight0PS", PixelDefines(Core(skinned).pixelOptions).text()));
}

TEST_F(ObjectShapeFx, TheLastAttachedEffectDeformsFirst) {
  ASSERT_EQ(object->AddShapeFx(FX_RIPPLE), S_OK);
  EXPECT_EQ(Core(object).program(), ProgramOf({"RippleRenderVS0_XYFragment"}));
  ASSERT_EQ(object->AddShapeFx(FX_SPHERE), S_OK);
  ASSERT_EQ(object->AddShapeFx(FX_CHANGE), S_OK);
  ASSERT_NE(Core(object).program(), nullptr);
  EXPECT_EQ(Core(object).program(),
            ProgramOf({"ChangeRenderVSFragment", "SphereRenderVSFragment", "RippleRenderVS0_XYFragment"}));
  ASSERT_EQ(object->DeleteShapeFx(FX_SPHERE), S_OK);
  EXPECT_EQ(Core(object).program(), ProgramOf({"ChangeRenderVSFragment", "RippleRenderVS0_XYFragment"}));
  ASSERT_EQ(object->AddShapeFx(FX_NONE), S_OK);
  EXPECT_EQ(Core(object).program(), ProgramOf({"ChangeRenderVSFragment", "RippleRenderVS0_XYFragment"}));
}

TEST_F(ObjectShapeFx, APeelRelinksAtTheDrawAfterAPlaneChangeOnly) {
  ASSERT_EQ(object->AddShapeFx(FX_PEEL), S_OK);
  auto* peel = static_cast<CPeelShapeFxInf*>(object->GetShapeFxInf(0));
  auto& core = static_cast<CPeelShapeFxCore&>(*Core(object).ShapeFx(0));
  gfx::Program* xy = ProgramOf({"PeelRenderVS_XYFragment"});
  ASSERT_NE(xy, nullptr);
  EXPECT_EQ(Core(object).program(), xy);
  ASSERT_EQ(peel->SetPeelPLANE(PLANE_YZ), S_OK);
  EXPECT_TRUE(core.relinkPending());
  EXPECT_EQ(Core(object).program(), xy);  // stale until the next draw
  Core(object).SetShapeFxParams(0.5f);
  EXPECT_FALSE(core.relinkPending());
  ASSERT_NE(Core(object).program(), nullptr);
  EXPECT_EQ(Core(object).program(), ProgramOf({"PeelRenderVS_YZFragment"}));
  ASSERT_EQ(peel->SetPeelPLANE(PLANE_YZ), S_OK);
  EXPECT_FALSE(core.relinkPending());
  EXPECT_EQ(peel->GetPeelPLANE(), PLANE_YZ);
}

TEST_F(ObjectShapeFx, ACopyCarriesCopiesOfEveryEffect) {
  ASSERT_EQ(object->AddShapeFx(FX_RIPPLE), S_OK);
  ASSERT_EQ(object->AddShapeFx(FX_CHANGE), S_OK);
  auto* ripple = static_cast<CRippleShapeFxInf*>(object->GetShapeFxInf(0));
  ripple->SetRippleType(4);
  ripple->CreateRippleHeightPath();
  ripple->SetRippleHeight(0.25f, 100);
  ASSERT_EQ(object->SetAnimProgressFrame(30, 0), S_OK);
  CObjectInf* copy = object->Copy();
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->GetShapeFxNum(), 2);
  auto* copied = static_cast<CRippleShapeFxInf*>(copy->GetShapeFxInf(0));
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, ripple);
  EXPECT_EQ(copied->GetRippleType(), 4u);
  float height = 0;
  ASSERT_EQ(copied->GetRippleHeight(height, 100), S_OK);
  EXPECT_EQ(height, 0.25f);
  // The copy's progress track is its own change's, holding what the source's held.
  EXPECT_EQ(Core(copy).ProgressTrack(), Core(copy).ShapeFx(1)->OwnerProgressTrack());
  EXPECT_NE(Core(copy).ProgressTrack(), Core(object).ProgressTrack());
  float percent = 0;
  ASSERT_EQ(copy->GetAnimProgressFrame(percent, 0), S_OK);
  EXPECT_EQ(percent, 30.0f);
  EXPECT_EQ(Core(copy).program(), Core(object).program());
}

TEST_F(ObjectShapeFx, TheWorkingCopyAndTheBoundsFollowTheEffects) {
  ASSERT_EQ(object->AddShapeFx(FX_SPHERE), S_OK);
  Core(object).RefreshVertices(0.5f);
  EXPECT_NEAR(Core(object).boundsMaximum().x, 1.015f, 1e-4f);  // a new sphere does nothing
  ASSERT_EQ(object->SetAnimProgressFrame(100, 0), S_OK);
  Core(object).RefreshVertices(0.5f);
  // The triangle's corners (1, 0, 0) and (0, 1, 0) go onto the ball of radius 3.
  const MeshVertex& corner = Core(object).workingParts()[0].plain[1];
  EXPECT_NEAR(std::sqrt(corner.x * corner.x + corner.y * corner.y + corner.z * corner.z), 3, 1e-3f);
  EXPECT_GT(Core(object).boundsMaximum().z, 2.5f);
  // A change leaves the copy as it is.
  ASSERT_EQ(object->DeleteShapeFx(FX_SPHERE), S_OK);
  ASSERT_EQ(object->AddShapeFx(FX_CHANGE), S_OK);
  Core(object).RefreshVertices(0.5f);
  EXPECT_EQ(Core(object).workingParts()[0].plain[1].x, 1.0f);
  EXPECT_EQ(Core(object).workingParts()[0].plain[1].z, 0.0f);
}

// A tag-8 record after its tag, as object chunks carry it.
Bytes FxRecord(uint32_t type, const Bytes& payload) {
  return Bytes().u32(static_cast<uint32_t>(payload.size() + 4)).u32(type).raw(payload.data());
}

bool Read(CObjectCore& object, const Bytes& records) {
  FileHandle file = FileWith(records.data());
  BinaryReader in(file.get());
  return object.ReadShapeFxRecord(in, nullptr) && in.tell() == static_cast<int64_t>(records.size());
}

TEST_F(ObjectShapeFx, RecordsTheObjectCannotTakeAreSkippedByTheirLength) {
  const Bytes sphere = Bytes().i32(0).raw(StaticRecord(0.75f).data());
  EXPECT_TRUE(Read(Core(object), FxRecord(42, Bytes().i32(1).i32(2))));
  EXPECT_TRUE(Read(Core(object), FxRecord(FX_GREY_SHADE, sphere)));
  EXPECT_EQ(object->GetShapeFxNum(), 0);
  ASSERT_TRUE(Read(Core(object), FxRecord(FX_SPHERE, sphere)));
  ASSERT_EQ(object->GetShapeFxNum(), 1);
  // A second sphere keeps the first one's settings.
  EXPECT_TRUE(Read(Core(object), FxRecord(FX_SPHERE, Bytes().i32(1).raw(StaticRecord(0.25f).data()))));
  auto& core = static_cast<CSphereShapeFxCore&>(*Core(object).ShapeFx(0));
  EXPECT_EQ(core.progressControl, 0);
  EXPECT_EQ(core.Progress().StaticValue(), 0.75f);
  EXPECT_EQ(Core(object).ProgressTrack(), &core.Progress());
}

TEST_F(ObjectShapeFx, ACorruptRecordAttachesNothing) {
  const Bytes cases[] = {
      FxRecord(FX_SPHERE, Bytes().i32(0)),                                   // the track is missing
      FxRecord(FX_SPHERE, Bytes().i32(0).raw(Record(Bytes().i32(7)).data())),  // a bad track state
      Bytes().u32(1000).u32(FX_RIPPLE),                                       // longer than the file
      Bytes().u32(2).i32(0),                                                  // too short for a type
  };
  for (const Bytes& bytes : cases) {
    EXPECT_FALSE(Read(Core(object), bytes));
    EXPECT_EQ(object->GetShapeFxNum(), 0);
    EXPECT_EQ(Core(object).ProgressTrack(), nullptr);
  }
}

}  // namespace
}  // namespace mirq::test
