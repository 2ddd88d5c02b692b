#include <gtest/gtest.h>

#include <cmath>

#include "scene/effect_core.h"
#include "scene/light_core.h"
#include "scene/light_shading.h"

namespace mirq {
namespace {

void ExpectNear(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6f);
  EXPECT_NEAR(actual.y, expected.y, 1e-6f);
  EXPECT_NEAR(actual.z, expected.z, 1e-6f);
}

TEST(LightDirection, IsTheRotatedMinusZAxis) {
  const struct {
    _D3DVECTOR degrees;
    D3DXVECTOR3 direction;
  } cases[] = {
      {{0, 0, 0}, {0, 0, -1}},
      {{0, 90, 0}, {-1, 0, 0}},
      {{90, 0, 0}, {0, 1, 0}},
      {{0, 0, 90}, {0, 0, -1}},  // a roll does not turn the axis
      {{90, 90, 0}, {0, 1, 0}},  // about X first, then Y
  };
  for (const auto& c : cases) {
    CLightCore light;
    light.SetRotate(c.degrees, 0);
    SCOPED_TRACE(testing::Message() << c.degrees.x << "," << c.degrees.y << "," << c.degrees.z);
    ExpectNear(light.GetLightDirection(0.5f), c.direction);
  }
}

TEST(LightDirection, FollowsTheKeyedPath) {
  CLightCore light;
  light.CreatePathFrame(0);
  light.SetRotate({0, 180, 0}, 100);
  ExpectNear(light.GetLightDirection(0.5f), {-1, 0, 0});
  ExpectNear(light.GetLightDirection(1), {0, 0, 1});
}

class LightShaderValuesTest : public testing::Test {
 protected:
  CLightCore& Add() { return *effect.AddLight(nullptr)->core(); }
  CEffectCore effect;
};

TEST_F(LightShaderValuesTest, CarryEachLightScaledForTheShaders) {
  CLightCore& spot = Add();
  spot.type = LIGHT_SPOT;
  spot.SetMove({1, 2, 3}, 0);
  spot.SetRotate({0, 90, 0}, 0);
  spot.color.SetValue({255, 51, 0}, 0);
  spot.brightness.SetValue(50, 0);
  spot.attenuation.SetValue(20, 0);
  spot.coneAngle.CreatePath();
  spot.coneAngle.SetValue(60, 100);
  CLightCore& point = Add();
  point.type = LIGHT_POINT;

  LightShaderValues v = GatherLightShaderValues(effect, 1);
  EXPECT_EQ(v.count, 2);
  EXPECT_EQ(v.type[0], 3);
  EXPECT_EQ(v.type[1], 2);
  for (int i = 2; i < kShaderLights; ++i) EXPECT_EQ(v.type[i], -1) << i;
  ExpectNear(v.direction[0], {-1, 0, 0});
  ExpectNear(v.position[0], {1, 2, 3});
  EXPECT_FLOAT_EQ(v.color[0].x, 1.0f);
  EXPECT_FLOAT_EQ(v.color[0].y, 0.2f);
  EXPECT_FLOAT_EQ(v.color[0].z, 0.0f);
  EXPECT_FLOAT_EQ(v.brightness[0], 0.5f);
  EXPECT_FLOAT_EQ(v.attenuation[0], 0.2f);
  EXPECT_NEAR(v.coneAngle[0], 0.5f, 1e-6f);  // keyed: 60 degrees at progress 1
  EXPECT_NEAR(GatherLightShaderValues(effect, 0).coneAngle[0], std::cos(D3DX_PI / 4), 1e-6f);
  // The second light has the defaults.
  EXPECT_FLOAT_EQ(v.brightness[1], 1.0f);
  EXPECT_FLOAT_EQ(v.attenuation[1], 0.5f);
  EXPECT_FLOAT_EQ(v.coneSoft[1], 5.0f);
}

TEST_F(LightShaderValuesTest, SoftnessBelowOneBecomesOneElseATenth) {
  const struct {
    float stored, shader;
  } cases[] = {{0.5f, 1.0f}, {0.0f, 1.0f}, {0.99f, 1.0f}, {1.0f, 0.1f}, {50.0f, 5.0f}, {128.0f, 12.8f}};
  CLightCore& light = Add();
  for (const auto& c : cases) {
    light.coneSoftness.SetValue(c.stored, 0);
    EXPECT_FLOAT_EQ(GatherLightShaderValues(effect, 0).coneSoft[0], c.shader) << c.stored;
  }
}

TEST_F(LightShaderValuesTest, OnlyTheFirstSevenLightsAreUsed) {
  for (int i = 0; i < 8; ++i) Add().SetMove({static_cast<float>(i), 0, 0}, 0);
  effect.lights()[7]->type = LIGHT_SPOT;
  LightShaderValues v = GatherLightShaderValues(effect, 0);
  EXPECT_EQ(v.count, 7);
  for (int i = 0; i < kShaderLights; ++i) {
    EXPECT_EQ(v.type[i], 1) << i;
    EXPECT_EQ(v.position[i].x, static_cast<float>(i));
  }
}

TEST_F(LightShaderValuesTest, NoneWhenTheEffectsLightsAreOff) {
  Add();
  effect.useLights = 0;
  LightShaderValues v = GatherLightShaderValues(effect, 0);
  EXPECT_EQ(v.count, -1);
  for (int i = 0; i < kShaderLights; ++i) EXPECT_EQ(v.type[i], -1) << i;
  effect.useLights = 1;
  EXPECT_EQ(GatherLightShaderValues(CEffectCore(), 0).count, 0);
}

}  // namespace
}  // namespace mirq
