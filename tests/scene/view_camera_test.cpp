#include "scene/view_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "mirq/CMirqInf.h"

namespace {

void ExpectNear(const D3DXVECTOR3& a, const D3DXVECTOR3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

D3DXVECTOR3 InView(const ViewCamera& camera, const D3DXVECTOR3& p) {
  D3DXVECTOR3 out;
  D3DXVec3TransformCoord(&out, &p, &camera.view);
  return out;
}

class ViewNavigation : public testing::Test {
 protected:
  void SetUp() override { mirq::EngineCore().CreateViewCameras(); }
  ViewCamera& View(int n) { return *mirq::EngineCore().ViewCameraOf(n); }
  CMirqInf* engine = getMirq();
};

TEST_F(ViewNavigation, ResetPerspectiveLooksFromItsCornerAndRotatingByZeroKeepsIt) {
  EXPECT_EQ(engine->ResetCamera(1), S_OK);
  ExpectNear(View(1).eye, {10, 8, -4});
  ExpectNear(View(1).lookAt, {9, 7, -3});
  D3DXMATRIX before = View(1).view;
  EXPECT_EQ(engine->RotateCamera({0, 0}), S_OK);
  EXPECT_EQ(View(1).view, before);
  // The look-at point lies straight ahead in view space.
  D3DXVECTOR3 ahead = InView(View(1), {9, 7, -3});
  EXPECT_NEAR(ahead.x, 0, 1e-5f);
  EXPECT_NEAR(ahead.y, 0, 1e-5f);
  EXPECT_GT(ahead.z, 0);
}

TEST_F(ViewNavigation, MovingThePerspectiveViewTranslatesEyeAndLookAt) {
  EXPECT_EQ(engine->MoveCamera(1, {1, 2}), S_OK);
  ExpectNear(View(1).eye, {11, 10, -4});
  ExpectNear(View(1).lookAt, {10, 9, -3});
}

TEST_F(ViewNavigation, MovingTheSideViewPansEyeAndTarget) {
  EXPECT_EQ(engine->MoveCamera(2, {1, 2}), S_OK);
  ExpectNear(View(2).eye, {100, 2, 6});
  ExpectNear(View(2).target, {99, 2, 6});
  EXPECT_EQ(engine->MoveCamera(3, {1, 2}), S_OK);
  ExpectNear(View(3).eye, {1, 100, 5.75f});
}

TEST_F(ViewNavigation, OrthographicZoomFollowsTheDragDirection) {
  struct Case {
    D3DXVECTOR2 drag;
    float width;
  };
  const Case cases[] = {{{0, 3}, 13}, {{3, 0}, 7}, {{3, 3}, 10 + std::sqrt(18.0f)}, {{-3, 3}, 10 - std::sqrt(18.0f)}};
  for (const Case& c : cases) {
    engine->ResetCamera(2);
    EXPECT_EQ(engine->SetOrthScale(2, c.drag), S_OK);
    EXPECT_NEAR(View(2).orthoWidth, c.width, 1e-5f);
    EXPECT_NEAR(View(2).orthoHeight, c.width * 0.75f, 1e-5f);
  }
}

TEST_F(ViewNavigation, ZoomingThePerspectiveViewMovesAlongTheDirection) {
  EXPECT_EQ(engine->SetOrthScale(1, {0, 1}), S_OK);
  ExpectNear(View(1).eye, {9, 7, -3});
}

TEST_F(ViewNavigation, WrongViewsFailAndChangeNothing) {
  D3DXVECTOR3 eye = View(2).eye;
  EXPECT_EQ(engine->MoveCamera(4, {1, 1}), E_FAIL);
  EXPECT_EQ(engine->MoveCamera(0, {1, 1}), E_FAIL);
  EXPECT_EQ(engine->ResetCamera(0), E_FAIL);
  EXPECT_EQ(engine->SetOrthScale(4, {1, 1}), E_FAIL);
  EXPECT_EQ(View(2).Rotate({1, 0, 0}, 0.5f, 0), E_FAIL);
  EXPECT_EQ(View(1).Move(2, {1, 1}), E_FAIL);
  ExpectNear(View(2).eye, eye);
}

TEST(ViewCameras, NavigationFailsBeforeStartUp) {
  CMirqCore core;
  EXPECT_EQ(core.ViewCameraOf(1), nullptr);
}

TEST(ViewCameras, TopViewLooksDownWithZUp) {
  ViewCamera top(VIEW_TOP);
  top.Reset();
  D3DXVECTOR3 below = InView(top, {0, 0, 3.75f});
  EXPECT_NEAR(below.z, 100, 1e-4f);
  D3DXVECTOR3 north = InView(top, {0, 0, 4.75f});
  EXPECT_NEAR(north.y, 1, 1e-5f);  // +Z is up on screen
}

}  // namespace
