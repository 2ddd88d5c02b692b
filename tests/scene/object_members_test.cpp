#include "object_fixture.h"
#include "platform/project_state.h"
#include "scene/camera_core.h"

namespace mirq::test {
namespace {

using ObjectMembers = ObjectTest;

TEST_F(ObjectMembers, AChildMovesWithItsParent) {
  CObjectInf* parent = effect->CreateObject(nullptr, nullptr);
  CObjectInf* child = effect->CreateObject(nullptr, parent);
  ASSERT_EQ(parent->SetMove({5, 0, 0}, 0), S_OK);
  ASSERT_EQ(child->SetMove({0, 1, 0}, 0), S_OK);
  Effect().Evaluate(0.5f);
  const D3DXMATRIX& world = Core(child).WorldMatrix();
  EXPECT_FLOAT_EQ(world._41, 5);
  EXPECT_FLOAT_EQ(world._42, 1);
  EXPECT_FLOAT_EQ(Core(child).LocalMatrix()._41, 0);
}

TEST_F(ObjectMembers, AlphaIsClampedAndEvaluatedWithTheEffect) {
  CObjectInf* object = Create(Library("T.ZRO", ObjectFile(u"t", Triangle())));
  ASSERT_EQ(object->SetAlphaFrame(1.5f, 0), S_OK);
  float alpha = 0;
  ASSERT_EQ(object->GetAlphaFrame(alpha, 0), S_OK);
  EXPECT_EQ(alpha, 1.0f);
  ASSERT_EQ(object->CreateAlphaFrame(50), S_OK);
  ASSERT_EQ(object->SetAlphaFrame(-1.0f, 100), S_OK);
  Effect().Evaluate(0.75f);  // halfway from the key 50 (1) to the clamped key 100 (0)
  EXPECT_FLOAT_EQ(Core(object).currentAlpha(), 0.5f);
}

TEST_F(ObjectMembers, AnimProgressIsAPercentOfTheSkinnedObjectsTrack) {
  PartSpec part;
  part.skinned = {Skinned(0, 0, 0)};
  MeshSpec mesh;
  mesh.skinned = true;
  mesh.parts = {part};
  CObjectInf* skinned = Create(Library("S.ZRO", ObjectFile(u"s", mesh)));
  ASSERT_NE(skinned, nullptr);
  ASSERT_EQ(skinned->CreateAnimProgressFrame(50), S_OK);
  ASSERT_EQ(skinned->SetAnimProgressFrame(50, 50), S_OK);
  EXPECT_FLOAT_EQ(Core(skinned).Animation().GetKeys().at(50), 0.5f);
  float percent = 0;
  ASSERT_EQ(skinned->GetAnimProgressFrame(percent, 50), S_OK);
  EXPECT_EQ(percent, 50.0f);
  ASSERT_EQ(skinned->SetAnimProgressFrame(33.3f, 50), S_OK);
  ASSERT_EQ(skinned->GetAnimProgressFrame(percent, 50), S_OK);
  EXPECT_EQ(percent, 33.0f);  // truncated to a whole percent
  EXPECT_NE(skinned->Copy(), nullptr);

  // A plain object has no progress track: every member fails.
  CObjectInf* plain = Create(Library("P.ZRO", ObjectFile(u"p", Triangle())));
  std::vector<int> frames{1, 2};
  percent = 7;
  EXPECT_EQ(plain->SetAnimProgressFrame(50, 0), E_FAIL);
  EXPECT_EQ(plain->GetAnimProgressFrame(percent, 0), E_FAIL);
  EXPECT_EQ(percent, 0.0f);
  EXPECT_EQ(plain->CreateAnimProgressFrame(50), E_FAIL);
  EXPECT_EQ(plain->IsCopyAnimProgressFrame(), static_cast<int>(E_FAIL));
  EXPECT_EQ(plain->CheckUpAnimProgressFrame(frames), E_FAIL);
  EXPECT_TRUE(frames.empty());
}

TEST_F(ObjectMembers, CutOutEdgesAreSetWithTheOthersPinned) {
  CObjectInf* object = Create(Library("T.ZRO", ObjectFile(u"t", Triangle())));
  ASSERT_EQ(object->CreateCutOutFramePath(0), S_OK);
  ASSERT_EQ(object->SetTopCutOutFramePath(20, 0, 100), S_OK);
  ASSERT_EQ(object->SetLeftCutOutFramePath(40, 0, 100), S_OK);
  EXPECT_EQ(object->SetTopCutOutFramePath(120, 0, 50), E_FAIL);
  EXPECT_EQ(object->SetBottomCutOutFramePath(-1, 0, 50), E_FAIL);
  EXPECT_EQ(object->SetTopCutOutFramePath(10, 1, 50), E_FAIL);
  std::vector<int> frames;
  ASSERT_EQ(object->CheckUpCutOutFrame(0, frames), S_OK);
  EXPECT_EQ(frames, (std::vector<int>{0, 100}));

  ASSERT_EQ(object->SetTopCutOutFramePath(10, 0, 50), S_OK);
  ASSERT_EQ(object->CheckUpCutOutFrame(0, frames), S_OK);
  EXPECT_EQ(frames, (std::vector<int>{0, 50, 100}));
  D3DXVECTOR4 cut;
  ASSERT_EQ(object->GetCutOutFramePath(cut, 0, 50), S_OK);
  EXPECT_EQ(cut, D3DXVECTOR4(10, 0, 20, 0));  // left interpolated halfway to 40
  EXPECT_EQ(object->GetCutOutFramePath(cut, 3, 50), E_FAIL);
}

TEST_F(ObjectMembers, FlagsAndThePickedObject) {
  CObjectInf* a = effect->CreateObject(nullptr, nullptr);
  CObjectInf* b = effect->CreateObject(nullptr, nullptr);
  Effect().camera()->selected = 1;
  ASSERT_EQ(a->SetPickOn(true), S_OK);
  ASSERT_EQ(b->SetPickOn(true), S_OK);
  EXPECT_EQ(Core(a).selected, 0);
  EXPECT_EQ(Core(b).selected, 1);
  EXPECT_EQ(Effect().camera()->selected, 0);

  ClearProjectChanged();
  a->SetLightState(0);
  EXPECT_EQ(a->IsUesLight(), 0);
  EXPECT_EQ(a->SetRenderFace(RENDER_BOTH), S_OK);
  EXPECT_EQ(Core(a).renderFace, RENDER_BOTH);
  EXPECT_EQ(ProjectChanged(), 0);
  EXPECT_EQ(a->SetColor({1, 1, 1, 1}, 0), E_FAIL);
  EXPECT_EQ(ProjectChanged(), 1);
  ClearProjectChanged();
  EXPECT_EQ(a->DleChild(b), S_OK);
  EXPECT_EQ(ProjectChanged(), 1);
}

}  // namespace
}  // namespace mirq::test
