#include <gtest/gtest.h>

#include "mirq/CCameraInf.h"
#include "mirq/CEffectInf.h"
#include "mirq/CLightInf.h"
#include "mirq/CMirqInf.h"
#include "mirq/CObjectInf.h"
#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "platform/project_state.h"
#include "scene/effect_core.h"
#include "scene/object_core.h"

namespace {

void ExpectNear(const _D3DVECTOR& a, const _D3DVECTOR& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class NodeTransform : public testing::Test {
 protected:
  void SetUp() override {
    getMirq()->ShutdownEffect();
    getMirq()->NewProject();
    effect = getMirq()->GetEffect();
  }
  void TearDown() override { getMirq()->ShutdownEffect(); }
  CEffectInf* effect = nullptr;
};

TEST_F(NodeTransform, EveryNodeKindKeysItsPath) {
  CObjectInf* object = effect->CreateObject(nullptr, nullptr);
  CLightInf* light = effect->AddLight(nullptr);
  CCameraInf* camera = effect->GetCamera();
  ASSERT_NE(camera, nullptr);

  EXPECT_EQ(object->CreatePathFrame(0), 1);  // keys 0 and 100
  object->SetMove({10, 0, 0}, 100);
  light->CreatePathFrame(50);
  light->SetRotate({0, 90, 0}, 100);
  camera->CreatePathFrame(0);
  camera->SetMove({0, 0, -8}, 100);

  _D3DVECTOR v{};
  object->GetPosition(v, 50);
  ExpectNear(v, {5, 0, 0});
  light->GetRotate(v, 100);
  ExpectNear(v, {0, 90, 0});
  camera->GetPosition(v, 25);
  ExpectNear(v, {0, 0, -2});
  std::vector<int> keys;
  light->CheckUpPathFrame(keys);
  EXPECT_EQ(keys, (std::vector<int>{0, 50, 100}));
  object->CheckUpFrame(keys);
  EXPECT_EQ(keys, (std::vector<int>{0, 100}));
  EXPECT_EQ(object->GetTransformType(), PATH_FRAME);
  EXPECT_EQ(object->DeleteAllPathFrame(), S_OK);
  EXPECT_EQ(object->GetTransformType(), PATH_NONE);
}

TEST_F(NodeTransform, OnlyTheCameraCountsCopyingAKeyAsAnEdit) {
  CObjectInf* object = effect->CreateObject(nullptr, nullptr);
  object->CreatePathFrame(0);
  effect->GetCamera()->CreatePathFrame(0);
  mirq::ClearProjectChanged();
  EXPECT_EQ(object->CopyPathFrame(0), S_OK);
  _D3DVECTOR position{};
  object->GetPosition(position, 0);
  EXPECT_EQ(effect->IsProjectChange(), 0);
  EXPECT_EQ(effect->GetCamera()->CopyPathFrame(0), S_OK);
  EXPECT_EQ(effect->IsProjectChange(), 1);
}

TEST_F(NodeTransform, TreeItemsAreKeptAndHandedBack) {
  auto* item = reinterpret_cast<_TREEITEM*>(0x1234);
  CObjectInf* object = effect->CreateObject(nullptr, nullptr);
  EXPECT_EQ(object->GetItem(), nullptr);
  object->SetItem(item);
  effect->GetCamera()->SetItem(item);
  EXPECT_EQ(object->GetItem(), item);
  EXPECT_EQ(effect->GetCamera()->GetItem(), item);
}

TEST_F(NodeTransform, ChildIsPlacedInItsParentsSpace) {
  CObjectInf* parent = effect->CreateObject(nullptr, nullptr);
  CObjectInf* child = effect->CreateObject(nullptr, parent);
  parent->SetMove({5, 0, 0}, 0);
  child->SetMove({0, 1, 0}, 0);
  CEffectCore* core = mirq::EngineCore().CurrentEffect();
  core->Evaluate(0.5f);
  const D3DXMATRIX& world = child->core()->WorldMatrix();
  EXPECT_FLOAT_EQ(world._41, 5);
  EXPECT_FLOAT_EQ(world._42, 1);
  EXPECT_FLOAT_EQ(world._43, 0);
  EXPECT_FLOAT_EQ(child->core()->LocalMatrix()._41, 0);  // the node keeps its own transform
}

TEST_F(NodeTransform, CentralPositionIsKeyedLikeATrack) {
  CObjectInf* object = effect->CreateObject(nullptr, nullptr);
  ASSERT_EQ(object->CreateCentralPosFrame(0), S_OK);
  object->SetCentralPos({2, 0, 0}, 100);
  _D3DVECTOR c{};
  object->GetCentralPos(c, 50);
  ExpectNear(c, {1, 0, 0});
  object->SetRotate({0, 0, 90}, 0);
  // With the central position c, a point p lands at (p + c) rotated: (0,0,0) goes to (0, 2, 0).
  mirq::EngineCore().CurrentEffect()->Evaluate(1.0f);
  D3DXVECTOR3 origin, moved;
  D3DXVec3TransformCoord(&moved, &origin, &object->core()->WorldMatrix());
  ExpectNear(moved, {0, 2, 0});
}

}  // namespace
