// The shape effects' interfaces: what marks the project changed, and the shape-effect frame
// family, whose keys go only onto a track made a path first.
#include <gtest/gtest.h>

#include <functional>

#include "fx/peel_shape_fx.h"
#include "fx/ripple_shape_fx.h"
#include "fx/sphere_shape_fx.h"
#include "mirq/mirq.h"
#include "platform/project_state.h"

namespace mirq {
namespace {

struct Member {
  const char* name;
  std::function<long()> call;
  bool marks;
};

void ExpectMarks(const std::vector<Member>& members) {
  for (const Member& member : members) {
    ClearProjectChanged();
    member.call();
    EXPECT_EQ(ProjectChanged() != 0, member.marks) << member.name;
  }
}

TEST(ShapeFxInf, SettersMarkTheProjectAndGettersDoNot) {
  CRippleShapeFxCore rippleCore;
  CPeelShapeFxCore peelCore;
  CSphereShapeFxCore sphereCore;
  auto* ripple = static_cast<CRippleShapeFxInf*>(rippleCore.GetFxInf());
  auto* peel = static_cast<CPeelShapeFxInf*>(peelCore.GetFxInf());
  auto* sphere = static_cast<CSphereShapeFxInf*>(sphereCore.GetFxInf());
  float f = 0;
  D3DXVECTOR2 v;
  std::vector<int> frames;
  ExpectMarks({
      {"SetRipplePLANE", [&] { return ripple->SetRipplePLANE(PLANE_ZX); }, true},
      {"GetRipplePLANE", [&] { return static_cast<long>(ripple->GetRipplePLANE()); }, false},
      {"SetRippleType", [&] { return ripple->SetRippleType(2); }, true},
      {"SetProgressControl", [&] { return ripple->SetProgressControl(1); }, true},
      {"CreateRippleCenterPosPath", [&] { return ripple->CreateRippleCenterPosPath(); }, true},
      {"SetRippleCenterPos", [&] { return ripple->SetRippleCenterPos({1, 2}, 100); }, true},
      {"GetRippleCenterPos", [&] { return ripple->GetRippleCenterPos(v, 50); }, false},
      {"CopyRippleCenterPosFrame", [&] { return ripple->CopyRippleCenterPosFrame(100); }, false},
      {"CheckUpRippleCenterPosFrame", [&] { return ripple->CheckUpRippleCenterPosFrame(frames); }, false},
      {"SetPeelPLANE", [&] { return peel->SetPeelPLANE(PLANE_YZ); }, true},
      {"SetStarHeight", [&] { return peel->SetStarHeight(2); }, true},
      {"GetStarHeight", [&] { return static_cast<long>(peel->GetStarHeight()); }, false},
      {"DeletePeelAnglePath", [&] { return peel->DeletePeelAnglePath(); }, true},
      {"GetPeelSpeed", [&] { return peel->GetPeelSpeed(f, 10); }, false},
      {"SetSphereProgress", [&] { return sphere->SetSphereProgress(150, 0); }, true},
      {"GetProgressControl", [&] { return static_cast<long>(sphere->GetProgressControl()); }, false},
  });
  EXPECT_EQ(rippleCore.plane, PLANE_ZX);
  EXPECT_EQ(rippleCore.Centre().GetKeys().at(100), D3DXVECTOR2(1, 2));
  EXPECT_EQ(v, D3DXVECTOR2(0.5f, 1));
  EXPECT_TRUE(peelCore.relinkPending());
  EXPECT_EQ(sphereCore.Progress().StaticValue(), 100.0f);  // clamped, not scaled
  EXPECT_EQ(sphere->GetType(), FX_SPHERE);
}

TEST(ShapeFxInf, KeysGoOnlyOntoAPath) {
  CPeelShapeFxCore core;
  auto* peel = static_cast<CPeelShapeFxInf*>(core.GetFxInf());
  EXPECT_EQ(peel->CreatePeelRadiueFrame(50), E_FAIL);
  EXPECT_EQ(core.Radius().State(), PATH_NONE);
  ASSERT_EQ(peel->CreatePeelRadiuePath(), S_OK);
  ASSERT_EQ(peel->SetPeelRadiue(1.5f, 100), S_OK);
  ASSERT_EQ(peel->CreatePeelRadiueFrame(50), S_OK);
  float r = 0;
  ASSERT_EQ(peel->GetPeelRadiue(r, 50), S_OK);
  EXPECT_FLOAT_EQ(r, 1.0f);
  ASSERT_EQ(peel->GetPeelRadiue(r, 75), S_OK);
  EXPECT_FLOAT_EQ(r, 1.25f);
  ASSERT_EQ(peel->DeletePeelRadiuePath(), S_OK);
  EXPECT_EQ(core.Radius().State(), PATH_NONE);
  EXPECT_EQ(core.Radius().StaticValue(), 0.5f);
}

}  // namespace
}  // namespace mirq
