#include <gtest/gtest.h>

#include "mirq/CEffectInf.h"
#include "mirq/CLightInf.h"
#include "mirq/CMirqInf.h"
#include "platform/project_state.h"

namespace {

class Light : public testing::Test {
 protected:
  void SetUp() override {
    getMirq()->ShutdownEffect();
    getMirq()->NewProject();
    effect = getMirq()->GetEffect();
    light = effect->AddLight(nullptr);
  }
  void TearDown() override { getMirq()->ShutdownEffect(); }

  struct Values {
    _ColorDataParams color;
    int brightness, attenuation, angle, soft;
  };
  Values Read(CLightInf* l, int frame) {
    Values v{};
    l->GetColor(v.color, frame);
    l->GetBrightness(v.brightness, frame);
    l->GetAttenuation(v.attenuation, frame);
    l->GetConeAngle(v.angle, frame);
    l->GetConeSoft(v.soft, frame);
    return v;
  }

  CEffectInf* effect = nullptr;
  CLightInf* light = nullptr;
};

TEST_F(Light, NewLightHasTheDefaults) {
  Values v = Read(light, 0);
  EXPECT_EQ(v.color.red, 255u);
  EXPECT_EQ(v.color.green, 255u);
  EXPECT_EQ(v.color.blue, 255u);
  EXPECT_EQ(v.brightness, 100);
  EXPECT_EQ(v.attenuation, 50);
  EXPECT_EQ(v.angle, 45);
  EXPECT_EQ(v.soft, 50);
}

TEST_F(Light, SettersCapAndClampToTheirRanges) {
  light->SetColor({300, 128, 0}, 0);
  light->SetConeAngle(120, 0);
  light->SetBrightness(-5, 0);
  light->SetAttenuation(101, 0);
  light->SetConeSoft(200, 0);
  Values v = Read(light, 0);
  EXPECT_EQ(v.color.red, 255u);
  EXPECT_EQ(v.color.green, 128u);
  EXPECT_EQ(v.color.blue, 0u);
  EXPECT_EQ(v.angle, 90);
  EXPECT_EQ(v.brightness, 0);
  EXPECT_EQ(v.attenuation, 100);
  EXPECT_EQ(v.soft, 128);
}

TEST_F(Light, KeyedBrightnessInterpolatesAndTruncates) {
  ASSERT_EQ(light->CreateBrightnessFrame(50), S_OK);
  light->SetBrightness(0, 0);
  light->SetBrightness(100, 100);
  light->DeleteBrightnessFrame(50);
  int value = -1;
  light->GetBrightness(value, 50);
  EXPECT_EQ(value, 50);
  light->SetBrightness(0, 0);
  light->SetBrightness(10, 100);
  light->GetBrightness(value, 33);  // 3.3 reads as 3
  EXPECT_EQ(value, 3);
  std::vector<int> keys;
  light->CheckUpBrightnessFrame(keys);
  EXPECT_EQ(keys, (std::vector<int>{0, 100}));
}

TEST_F(Light, CopiesCarryTheTracksAndAreNamedLight) {
  light->SetLightName(L"key");
  light->SetColor({10, 20, 30}, 0);
  light->CreateConeAngleFrame(0);
  light->SetConeAngle(80, 100);
  CLightInf* copy = light->Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->GetLightName(), L"light");
  Values v = Read(copy, 100);
  EXPECT_EQ(v.color.green, 20u);
  EXPECT_EQ(v.angle, 80);
  light->SetConeAngle(10, 100);
  EXPECT_EQ(Read(copy, 100).angle, 80);  // the copy's tracks are its own
}

TEST_F(Light, TrackEditsMarkTheProjectAndReadsDoNot) {
  int value = 0;
  _ColorDataParams color{};
  std::vector<int> keys;
  mirq::ClearProjectChanged();
  light->GetBrightness(value, 10);
  light->GetColor(color, 10);
  light->CheckUpColorFrame(keys);
  light->IsCopyAttenuationFrame();
  light->CopyConeAngleFrame(0);
  light->SetPickOn(1);
  EXPECT_EQ(effect->IsProjectChange(), 0);
  light->DeleteConeSoftFrame(50);  // fails, but is an edit all the same
  EXPECT_EQ(effect->IsProjectChange(), 1);
}

}  // namespace
