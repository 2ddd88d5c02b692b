#include "scene/transform_core.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/track_bytes.h"

namespace mirq {
namespace {

using ::testing::ElementsAre;

D3DXVECTOR3 Apply(const D3DXMATRIX& m, const D3DXVECTOR3& p) {
  D3DXVECTOR3 out;
  D3DXVec3TransformCoord(&out, &p, &m);
  return out;
}

void ExpectNear(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// A node whose path is keyed at 0 and 100.
class KeyedNode : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(node.CreatePathFrame(0), 1); }
  CTransformCore node;
};

TEST(TransformMatrices, NewNodeHasIdentityMatricesAndAStaticDefaultPath) {
  CTransformCore node;
  D3DXMATRIX identity;
  D3DXMatrixIdentity(&identity);
  EXPECT_EQ(node.LocalMatrix(), identity);
  EXPECT_EQ(node.GetTransformType(), PATH_NONE);
  node.UpdateMatrices(0.5f);
  EXPECT_EQ(node.WorldMatrix(), identity);
}

TEST_F(KeyedNode, CentralPositionIsAddedBeforeThePath) {
  node.SetMove(D3DXVECTOR3(10, 0, 0), 100);
  node.CentralPosition().SetValue({1, 0, 0}, 0);
  node.UpdateMatrices(0.5f);
  ExpectNear(Apply(node.WorldMatrix(), {0, 0, 0}), {6, 0, 0});
  EXPECT_EQ(node.WorldMatrix(), node.LocalMatrix());
}

TEST(TransformMatrices, CentreThenScaleThenRotationThenPosition) {
  CTransformCore node;
  node.CentralPosition().SetValue({1, 0, 0}, 0);
  node.SetScale(D3DXVECTOR3(2, 2, 2), 0);
  node.SetRotate(D3DXVECTOR3(0, 90, 0), 0);
  node.SetMove(D3DXVECTOR3(5, 0, 0), 0);
  node.UpdateMatrices(0.0f);
  ExpectNear(Apply(node.WorldMatrix(), {0, 0, 0}), {5, 0, -2});
}

struct RotationCase {
  const char* name;
  D3DXVECTOR3 degrees, position, point, expected;
};

class Rotation : public ::testing::TestWithParam<RotationCase> {};

TEST_P(Rotation, TurnsAboutXThenYThenZ) {
  const RotationCase& c = GetParam();
  CTransformCore node;
  node.SetRotate(c.degrees, 0);
  node.SetMove(c.position, 0);
  node.UpdateMatrices(0.0f);
  ExpectNear(Apply(node.WorldMatrix(), c.point), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Order, Rotation,
    ::testing::Values(RotationCase{"yawThenMove", {0, 90, 0}, {5, 0, 0}, {1, 0, 0}, {5, 0, -1}},
                      RotationCase{"xBeforeY", {90, 90, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
                      RotationCase{"yBeforeZ", {0, 90, 90}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TransformDegrees, HalfTurnIsStoredAsPiAndReadBackAsDegrees) {
  CTransformCore node;
  node.SetRotate(D3DXVECTOR3(180, -90, 45), 0);
  EXPECT_EQ(node.Path().StaticValue().rotation.x, 3.1415927f);
  _D3DVECTOR degrees;
  EXPECT_EQ(node.GetRotate(degrees, 0), 0);
  EXPECT_EQ(degrees.x, 180.0f);
  EXPECT_EQ(degrees.y, -90.0f);
  EXPECT_EQ(degrees.z, 45.0f);
}

TEST_F(KeyedNode, SettingOnePartAtANewFramePinsTheOtherTwo) {
  node.SetRotate(D3DXVECTOR3(0, 0, 90), 100);
  node.SetScale(D3DXVECTOR3(3, 1, 2), 100);
  _TransformDataParams before;
  ASSERT_EQ(node.Path().GetValue(0.4f, before), 0);
  EXPECT_EQ(node.SetMove(D3DXVECTOR3(1, 2, 3), 40), 0);
  const _TransformDataParams& key = node.Path().GetKeys().at(40);
  EXPECT_EQ(key.position, D3DXVECTOR3(1, 2, 3));
  EXPECT_EQ(key.rotation, before.rotation);
  EXPECT_EQ(key.scale, before.scale);
  EXPECT_EQ(key.reserved, 0u);
  _D3DVECTOR scale;
  node.GetScale(scale, 40);
  EXPECT_EQ(D3DXVECTOR3(scale), before.scale);
}

TEST_F(KeyedNode, SettersRefuseFramesOffTheAxisOnly) {
  EXPECT_EQ(node.SetMove(D3DXVECTOR3(1, 1, 1), 101), E_FAIL);
  EXPECT_EQ(node.SetRotate(D3DXVECTOR3(1, 1, 1), -1), E_FAIL);
  EXPECT_EQ(node.SetScale(D3DXVECTOR3(1, 1, 1), 200), E_FAIL);
  EXPECT_EQ(node.Path().GetKeys().size(), 2u);
}

TEST(TransformFromFile, WithoutEndKeysSettersStillReturnZeroAndGettersTheIdentity) {
  _TransformDataParams key;
  key.position = {4, 4, 4};
  key.scale = {2, 2, 2};
  CTransformCore node;
  ASSERT_TRUE(test::Load(node.Path(), test::KeyedRecord<_TransformDataParams>({{50, key}}).data()));
  EXPECT_EQ(node.SetMove(D3DXVECTOR3(1, 1, 1), 30), 0);
  EXPECT_EQ(node.Path().GetKeys().size(), 1u);
  _D3DVECTOR position, scale;
  EXPECT_EQ(node.GetPosition(position, 30), 0);
  EXPECT_EQ(node.GetScale(scale, 30), 0);
  EXPECT_EQ(D3DXVECTOR3(position), D3DXVECTOR3(0, 0, 0));
  EXPECT_EQ(D3DXVECTOR3(scale), D3DXVECTOR3(1, 1, 1));
  node.UpdateMatrices(0.3f);
  D3DXMATRIX identity;
  D3DXMatrixIdentity(&identity);
  EXPECT_EQ(node.WorldMatrix(), identity);
}

TEST(PathKeys, CreatePathFrameCountsTheKeysAfterTheFirst) {
  CTransformCore node;
  EXPECT_EQ(node.CreatePathFrame(50), 2);
  EXPECT_EQ(node.CreatePathFrame(70), 3);
  EXPECT_EQ(node.CreatePathFrame(70), 3);
  EXPECT_EQ(node.CreatePathFrame(150), 0);
  std::vector<int> frames;
  EXPECT_EQ(node.CheckUpPathFrame(frames), 0);
  EXPECT_THAT(frames, ElementsAre(0, 50, 70, 100));
}

TEST_F(KeyedNode, KeyMembersFollowTheTrackRules) {
  node.SetMove(D3DXVECTOR3(2, 0, 0), 30);
  EXPECT_EQ(node.DeletePathFrame(31), E_FAIL);
  EXPECT_EQ(node.CopyPathFrame(30), 0);
  EXPECT_EQ(node.IsCopyPathFrame(), 1);
  EXPECT_EQ(node.PastePathFrame(60), 0);
  EXPECT_EQ(node.Path().GetKeys().at(60).position, D3DXVECTOR3(2, 0, 0));
  EXPECT_EQ(node.DeletePathFrame(30), 0);
  EXPECT_EQ(node.DeleteAllPathFrame(), 0);
  EXPECT_EQ(node.GetTransformType(), PATH_NONE);
  EXPECT_EQ(node.IsCopyPathFrame(), 0);
  EXPECT_EQ(node.DeleteAllPathFrame(), E_FAIL);
}

class GizmoNode : public KeyedNode {
 protected:
  void SetUp() override {
    KeyedNode::SetUp();
    node.CreatePathGizmo();
  }
};

TEST_F(GizmoNode, HoldsOneVertexPerKeyAtTheKeyPositions) {
  node.SetMove(D3DXVECTOR3(3, 4, 0), 50);
  node.SetMove(D3DXVECTOR3(3, 4, 12), 100);
  node.SetMove(D3DXVECTOR3(3, 0, 12), 75);
  const std::vector<PathGizmoVertex>& v = node.PathGizmo();
  ASSERT_EQ(v.size(), 4u);
  float positions[4][3] = {{0, 0, 0}, {3, 4, 0}, {3, 0, 12}, {3, 4, 12}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(v[i].x, positions[i][0]);
    EXPECT_EQ(v[i].y, positions[i][1]);
    EXPECT_EQ(v[i].z, positions[i][2]);
    EXPECT_EQ(v[i].diffuse, 0xFFFFFF00u);
  }
  // Odd vertices measure the segment ending at them, even ones start a dash at 0.
  EXPECT_EQ(v[0].u, 0.0f);
  EXPECT_FLOAT_EQ(v[1].u, 5.0f);
  EXPECT_EQ(v[2].u, 0.0f);
  EXPECT_FLOAT_EQ(v[3].u, 4.0f);
}

TEST_F(GizmoNode, FollowsKeyEditsButNotPastes) {
  node.SetMove(D3DXVECTOR3(1, 0, 0), 40);
  EXPECT_EQ(node.PathGizmo().size(), 3u);
  EXPECT_EQ(node.DeletePathFrame(40), 0);
  EXPECT_EQ(node.PathGizmo().size(), 2u);
  ASSERT_EQ(node.CopyPathFrame(0), 0);
  ASSERT_EQ(node.PastePathFrame(40), 0);
  EXPECT_EQ(node.PathGizmo().size(), 2u);
  EXPECT_EQ(node.DeleteAllPathFrame(), 0);
  EXPECT_TRUE(node.PathGizmo().empty());
  EXPECT_EQ(node.BuildPathGizmo(), E_FAIL);
}

TEST(Gizmo, IsNotBuiltBeforeItIsCreated) {
  CTransformCore node;
  EXPECT_EQ(node.CreatePathFrame(50), 2);
  EXPECT_EQ(node.BuildPathGizmo(), 0);
  EXPECT_FALSE(node.HasPathGizmo());
  EXPECT_TRUE(node.PathGizmo().empty());
}

TEST(TransformCopy, TakesEffectAndTracksAndMakesItsOwnGizmo) {
  CTransformCore source;
  auto* effect = reinterpret_cast<CEffectCore*>(&source);  // any address: never dereferenced
  source.SetEffect(effect);
  source.CreatePathFrame(50);
  source.SetMove(D3DXVECTOR3(1, 2, 3), 50);
  source.CentralPosition().SetValue({0, 1, 0}, 0);

  CTransformCore copy(source);
  EXPECT_EQ(copy.GetEffect(), effect);
  EXPECT_TRUE(copy.HasPathGizmo());
  EXPECT_EQ(copy.Path().GetKeys().at(50).position, D3DXVECTOR3(1, 2, 3));
  EXPECT_EQ(copy.CentralPosition().StaticValue(), D3DXVECTOR3(0, 1, 0));
  copy.SetMove(D3DXVECTOR3(9, 9, 9), 50);
  EXPECT_EQ(source.Path().GetKeys().at(50).position, D3DXVECTOR3(1, 2, 3));
}

}  // namespace
}  // namespace mirq
