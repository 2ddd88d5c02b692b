// Frames of the current effect in the four views, probed on a small back buffer.
#include <gtest/gtest.h>

#include <vector>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "gfx/egl_context.h"
#include "mirq/mirq.h"
#include "scene/camera_core.h"
#include "scene/effect_core.h"

namespace {

constexpr unsigned kWidth = 80, kHeight = 60;

struct Frame {
  std::vector<uint8_t> rgba;
  uint32_t At(unsigned x, unsigned y) const {
    const uint8_t* p = &rgba[(y * kWidth + x) * 4];
    return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
  }
  // Pixels in the box around (cx, cy) whose colour is mostly the given channel (0 red, 2 blue).
  int Dominant(unsigned cx, unsigned cy, unsigned radius, int channel) const {
    int n = 0;
    for (unsigned y = cy - radius; y <= cy + radius; ++y)
      for (unsigned x = cx - radius; x <= cx + radius; ++x) {
        const uint8_t* p = &rgba[(y * kWidth + x) * 4];
        int other = channel == 0 ? p[2] : p[0];
        n += p[channel] > 150 && other < 80 && p[1] < 80;
      }
    return n;
  }
  int Count(uint32_t rgb) const {
    int n = 0;
    for (unsigned y = 0; y < kHeight; ++y)
      for (unsigned x = 0; x < kWidth; ++x) n += At(x, y) == rgb;
    return n;
  }
};

class FrameRender : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    effect = engine->GetEffect();
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }
  Frame Render(int view, int progress = 0) {
    EXPECT_EQ(engine->Render(view, progress, 0), S_OK);
    Frame frame{std::vector<uint8_t>(kWidth * kHeight * 4)};
    EXPECT_EQ(engine->ReadFrame(frame.rgba.data(), kWidth * 4), S_OK);
    return frame;
  }
  CMirqInf* engine = getMirq();
  CEffectInf* effect = nullptr;
};

TEST_F(FrameRender, ArgumentsOutsideTheirRangesFailAndDrawNothing) {
  Frame before = Render(1);
  EXPECT_EQ(engine->Render(0, 101, 0), E_FAIL);
  EXPECT_EQ(engine->Render(4, 50, 0), E_FAIL);
  EXPECT_EQ(engine->Render(-1, 0, 0), E_FAIL);
  EXPECT_EQ(engine->Render(0, -1, 0), E_FAIL);
  Frame after{std::vector<uint8_t>(kWidth * kHeight * 4)};
  engine->ReadFrame(after.rgba.data(), kWidth * 4);
  EXPECT_EQ(after.rgba, before.rgba);
  engine->ShutdownEffect();
  EXPECT_EQ(engine->Render(0, 0, 0), E_FAIL);
}

TEST_F(FrameRender, EffectViewIsBlackAndEditorViewsGrey) {
  EXPECT_EQ(Render(0).At(1, 1), 0x000000u);
  for (int view : {1, 2, 3}) EXPECT_EQ(Render(view).At(1, 1), 0xC8C8C8u) << view;
}

// A host that draws with a GL context of its own leaves it current when it calls the engine.
TEST_F(FrameRender, AHostsContextCurrentBetweenCallsDoesNotTakeTheFrame) {
  std::string error;
  const auto host = mirq::gfx::EglContext::Create(0, &error);  // current once made
  ASSERT_TRUE(host) << error;
  EXPECT_EQ(Render(2).At(0, 0), 0xC8C8C8u);
  ASSERT_TRUE(host->MakeCurrent(&error)) << error;
  EXPECT_EQ(Render(0).At(0, 0), 0x000000u);
}

TEST_F(FrameRender, SideViewOutlinesTheCameraGreyOrYellowWhenSelected) {
  Frame plain = Render(2);
  EXPECT_GT(plain.Count(0x777777), 5);
  EXPECT_EQ(plain.Count(0xFFFF00), 0);
  effect->GetCamera()->core()->selected = 1;
  Frame picked = Render(2);
  EXPECT_GT(picked.Count(0xFFFF00), 5);
  EXPECT_EQ(picked.Count(0x777777), 0);
}

TEST_F(FrameRender, PerspectiveViewOutlinesOnlyASelectedCamera) {
  EXPECT_EQ(Render(1).Count(0xFFFF00), 0);
  effect->GetCamera()->core()->selected = 1;
  EXPECT_GT(Render(1).Count(0xFFFF00), 0);
}

TEST_F(FrameRender, TopViewShowsTheGrid) {
  // Grid lines are 0x77 grey at alpha 0x77 over the editor's background.
  Frame top = Render(3);
  int gridPixels = 0;
  for (unsigned x = 0; x < kWidth; ++x) gridPixels += top.At(x, kHeight / 2 + 7) != 0xC8C8C8u;
  EXPECT_GT(gridPixels, 0);
}

TEST_F(FrameRender, LightIconsTakeTheLightColourOrRedWhenSelected) {
  CLightInf* light = effect->AddLight(nullptr);
  light->SetLightType(LIGHT_POINT);
  light->SetColor({0, 0, 255}, 0);
  // The top view spans x -5..5 and z 0..7.5 over 80 x 60 pixels: (3, 0, 1) is at pixel (64, 52),
  // away from the camera's frustum.
  light->SetMove({3, 0, 1}, 0);
  Frame plain = Render(3);
  EXPECT_GT(plain.Dominant(64, 52, 5, 2), 3);
  EXPECT_EQ(plain.Dominant(64, 52, 5, 0), 0);
  light->SetPickOn(1);
  Frame picked = Render(3);
  EXPECT_GT(picked.Dominant(64, 52, 5, 0), 3);
  EXPECT_EQ(picked.Dominant(64, 52, 5, 2), 0);
}

TEST_F(FrameRender, EmptyObjectsShowAsIconsInEditorViewsOnly) {
  CObjectInf* empty = effect->CreateObject(nullptr, nullptr);
  empty->SetMove({0, 0, 2}, 0);
  empty->SetScale({8, 8, 8}, 0);
  EXPECT_GT(Render(3).Count(0xFFFFFF), 0);
  EXPECT_EQ(Render(0).Count(0xFFFFFF), 0);
}

TEST_F(FrameRender, PreviewFramesAreNotPresentedAndClearTheFlag) {
  CEffectCore* core = mirq::EngineCore().CurrentEffect();
  core->previewRendering = true;
  EXPECT_EQ(engine->Render(0, 50, 0), S_OK);
  EXPECT_FALSE(core->previewRendering);
  EXPECT_FLOAT_EQ(mirq::EngineCore().currentProgress(), 0.5f);
}

}  // namespace
