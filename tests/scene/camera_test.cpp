#include <gtest/gtest.h>

#include <cmath>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "mirq/CCameraInf.h"
#include "mirq/CEffectInf.h"
#include "mirq/CLightInf.h"
#include "mirq/CMirqInf.h"
#include "mirq/CObjectInf.h"
#include "platform/project_state.h"
#include "scene/camera_core.h"
#include "scene/effect_core.h"
#include "scene/light_core.h"
#include "scene/object_core.h"
#include "support/track_bytes.h"

namespace {

void ExpectNear(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

D3DXVECTOR3 InView(const CCameraCore& camera, const D3DXVECTOR3& p) {
  D3DXVECTOR3 out;
  D3DXVec3TransformCoord(&out, &p, &camera.ViewMatrix());
  return out;
}

class EffectCamera : public testing::Test {
 protected:
  void SetUp() override {
    getMirq()->ShutdownEffect();
    getMirq()->NewProject();
    effect = getMirq()->GetEffect();
    camera = effect->GetCamera();
    core = camera->core();
  }
  void TearDown() override { getMirq()->ShutdownEffect(); }

  CEffectInf* effect = nullptr;
  CCameraInf* camera = nullptr;
  CCameraCore* core = nullptr;
};

TEST_F(EffectCamera, NewCameraLooksAlongZWithAQuarterTurnOfView) {
  ExpectNear(core->Eye(), {0, 0, 0});
  ExpectNear(core->LookAtPoint(), {0, 0, 1});
  ExpectNear(core->UpPoint(), {0, 1, 0});
  ExpectNear(InView(*core, {1, 2, 5}), {1, 2, 5});
  float degrees = 0;
  ASSERT_EQ(camera->GetViewArea(degrees, 0), S_OK);
  EXPECT_FLOAT_EQ(degrees, 45.0f);
  _ColorDataParams light{};
  camera->GetCameraLight(light, 50);
  EXPECT_EQ(light.red, 255u);
  EXPECT_EQ(light.green, 255u);
  EXPECT_EQ(light.blue, 255u);
}

TEST_F(EffectCamera, ViewAreaIsKeptWithinHalfATurn) {
  const struct {
    float set, read;
  } cases[] = {{200, 180}, {180, 180}, {-10, 0}, {90, 90}};
  for (const auto& c : cases) {
    EXPECT_EQ(camera->SetViewArea(c.set, 0), S_OK);
    float degrees = -1;
    camera->GetViewArea(degrees, 0);
    EXPECT_NEAR(degrees, c.read, 1e-4f) << c.set;
  }
  EXPECT_EQ(camera->SetViewArea(30, 101), E_FAIL);
}

TEST_F(EffectCamera, ViewAreaKeysInterpolateAndBadTracksFail) {
  ASSERT_EQ(camera->CreateViewFrame(50), S_OK);
  camera->SetViewArea(20, 0);
  camera->SetViewArea(60, 100);
  camera->DeleteViewFrame(50);
  float degrees = 0;
  camera->GetViewArea(degrees, 25);
  EXPECT_NEAR(degrees, 30, 1e-4f);
  std::vector<int> keys;
  camera->CheckUpViewFrame(keys);
  EXPECT_EQ(keys, (std::vector<int>{0, 100}));
  EXPECT_EQ(camera->DeleteAllViewFrame(), S_OK);
  camera->GetViewArea(degrees, 25);
  EXPECT_NEAR(degrees, 20, 1e-4f);

  // A file's track without an end key cannot be evaluated between its keys.
  ASSERT_TRUE(mirq::test::Load(core->viewArea, mirq::test::KeyedRecord<float>({{0, 1.0f}}).data()));
  degrees = -1;
  EXPECT_EQ(camera->GetViewArea(degrees, 50), E_FAIL);
  EXPECT_EQ(degrees, -1);
  std::array<mirq::ColorVertex, 8> lines{};
  EXPECT_EQ(core->BuildCameraFrustum(0.5f, lines), D3DX_PI / 4);  // the default view then
}

TEST_F(EffectCamera, EvaluatingTheEffectMovesTheView) {
  camera->CreatePathFrame(0);
  camera->SetMove({1, 2, 3}, 100);
  camera->SetRotate({0, 90, 0}, 100);
  CEffectCore& effectCore = *core->GetEffect();

  effectCore.Evaluate(1);
  ExpectNear(core->Eye(), {1, 2, 3});
  ExpectNear(core->LookAtPoint(), {2, 2, 3});  // +Z turned a quarter about Y is +X
  ExpectNear(core->UpPoint(), {1, 3, 3});
  ExpectNear(InView(*core, {2, 2, 3}), {0, 0, 1});
  ExpectNear(InView(*core, {1, 3, 3}), {0, 1, 0});

  effectCore.Evaluate(0);
  ExpectNear(core->Eye(), {0, 0, 0});
  ExpectNear(core->LookAtPoint(), {0, 0, 1});
}

TEST_F(EffectCamera, RollTurnsTheUpPoint) {
  camera->SetMove({0, 0, -5}, 0);
  camera->SetRotate({0, 0, 90}, 0);
  core->UpdateMatrices(0);
  core->UpdateCameraView();
  ExpectNear(core->UpPoint(), {-1, 0, -5});
  ExpectNear(InView(*core, {-1, 0, -5}), {0, 1, 0});
  ExpectNear(InView(*core, {0, 0, 0}), {0, 0, 5});
}

TEST_F(EffectCamera, FrustumLinesReachTheCornersOfTheViewAtDistanceTwenty) {
  const CMirqCore& engine = mirq::EngineCore();
  const float aspect = static_cast<float>(engine.width()) / static_cast<float>(engine.height());
  camera->CreateViewFrame(0);
  camera->SetViewArea(90, 100);
  const struct {
    float progress, area;
  } cases[] = {{0, D3DX_PI / 4}, {1, D3DX_PI / 2}, {0.5f, 3 * D3DX_PI / 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    std::array<mirq::ColorVertex, 8> lines{};
    EXPECT_NEAR(core->BuildCameraFrustum(c.progress, lines), c.area, 1e-6f);
    const float y = 20 * std::tan(c.area / 2), x = y * aspect;
    const D3DXVECTOR3 corners[] = {{-x, y, 20}, {x, y, 20}, {x, -y, 20}, {-x, -y, 20}};
    for (size_t i = 0; i < 4; ++i) {
      ExpectNear({lines[2 * i].x, lines[2 * i].y, lines[2 * i].z}, {0, 0, 0});
      ExpectNear({lines[2 * i + 1].x, lines[2 * i + 1].y, lines[2 * i + 1].z}, corners[i]);
    }
    for (const mirq::ColorVertex& v : lines) EXPECT_EQ(v.argb, 0x770000FFu);
  }
}

TEST_F(EffectCamera, CameraLightKeysUseTheirOwnFamily) {
  ASSERT_EQ(camera->CreateCameraLightFrame(50), S_OK);
  camera->SetCameraLight({0, 100, 200}, 100);
  _ColorDataParams color{};
  camera->GetCameraLight(color, 75);
  EXPECT_NEAR(color.green, 177u, 1u);
  EXPECT_EQ(camera->CopyCameraLightFrame(100), S_OK);
  EXPECT_EQ(camera->IsCopyCameraLightFrame(), 1);
  EXPECT_EQ(camera->PasteCameraLightFrame(50), S_OK);
  camera->GetCameraLight(color, 50);
  EXPECT_EQ(color.blue, 200u);
  EXPECT_EQ(camera->deleteCameraLightFrame(50), S_OK);
  EXPECT_EQ(camera->deleteCameraLightFrame(50), E_FAIL);
  std::vector<int> keys;
  camera->CheckUpCameraLightFrame(keys);
  EXPECT_EQ(keys, (std::vector<int>{0, 100}));
  EXPECT_EQ(camera->DeleteAllCameraLightFrame(), S_OK);
  EXPECT_EQ(camera->IsCopyCameraLightFrame(), 0);
}

TEST_F(EffectCamera, CopyingAnyCameraKeyMarksTheProjectAndPickingDoesNot) {
  camera->CreateViewFrame(0);
  camera->CreateCameraLightFrame(0);
  mirq::ClearProjectChanged();
  EXPECT_EQ(camera->CopyViewFrame(0), S_OK);
  EXPECT_EQ(effect->IsProjectChange(), 1);
  mirq::ClearProjectChanged();
  EXPECT_EQ(camera->CopyCameraLightFrame(0), S_OK);
  EXPECT_EQ(effect->IsProjectChange(), 1);
  mirq::ClearProjectChanged();
  float degrees = 0;
  std::vector<int> keys;
  camera->GetViewArea(degrees, 0);
  camera->IsCopyViewFrame();
  camera->CheckUpViewFrame(keys);
  camera->SetPickOn(true);
  EXPECT_EQ(effect->IsProjectChange(), 0);
  camera->SetViewArea(10, 0);
  EXPECT_EQ(effect->IsProjectChange(), 1);
}

TEST_F(EffectCamera, PickingTheCameraClearsTheObjectsButNotTheLights) {
  CObjectInf* first = effect->CreateObject(nullptr, nullptr);
  CObjectInf* child = effect->CreateObject(nullptr, first);
  CLightInf* light = effect->AddLight(nullptr);
  first->core()->selected = 1;
  child->core()->selected = 1;
  light->SetPickOn(1);

  EXPECT_EQ(camera->SetPickOn(true), S_OK);
  EXPECT_EQ(core->selected, 1);
  EXPECT_EQ(first->core()->selected, 0);
  EXPECT_EQ(child->core()->selected, 0);
  EXPECT_EQ(light->core()->pick, 1);
  EXPECT_EQ(camera->SetPickOn(false), S_OK);
  EXPECT_EQ(core->selected, 0);
}

}  // namespace
