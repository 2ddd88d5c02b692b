// A frame depends on its effect, view and progress alone: drawn again in another order or by
// a fresh engine, it comes out byte for byte the same. What the renderer
// keeps between frames (the bound program, uniform values, working vertices, bounding boxes,
// the magnification answers) must never show. Frames read back opaque.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "gfx/image_codec.h"
#include "mirq/mirq.h"
#include "scene/material_core.h"
#include "scene/object_core.h"
#include "support/object_file_bytes.h"
#include "support/test_support.h"

namespace {

using namespace mirq::test;

constexpr unsigned kWidth = 64, kHeight = 48;

// A square facing the camera at z = 3; a skinned one rises with its bone frames.
std::vector<uint8_t> SquareFile(bool skinned) {
  const float c[6][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, 1}, {1, -1}, {-1, -1}};
  PartSpec part;
  part.material.Diffuse = {1, 0.5f, 0.25f, 1};
  part.material.Specular = {0.5f, 0.5f, 0.5f, 1};
  part.material.Power = 8;
  for (const auto& p : c) {
    part.plain.push_back({p[0], p[1], 3, 0, 0, -1, (p[0] + 1) / 2, (1 - p[1]) / 2});
    SkinVertex s = Skinned(p[0], p[1], 3, {{0.0f, 1.0f}});
    s.nz = -1;
    s.u = (p[0] + 1) / 2;
    s.v = (1 - p[1]) / 2;
    part.skinned.push_back(s);
  }
  if (skinned)
    for (int f = 0; f <= 100; ++f) part.frames.push_back({Translation(0, 0, 0.01f * static_cast<float>(f), 0)});
  else
    part.skinned.clear();
  MeshSpec mesh;
  mesh.skinned = skinned;
  mesh.parts = {part};
  return ObjectFile(skinned ? u"{SQUARE-SKIN}" : u"{SQUARE}", mesh);
}

// Stripes a texel wide, minified on the squares: mip levels show.
std::vector<uint8_t> Stripes() {
  mirq::gfx::Image picture{64, 64, std::vector<uint8_t>(64 * 64 * 4)};
  for (size_t i = 0; i < picture.rgba.size(); i += 4) {
    const bool light = i / 4 % 2 == 0;
    picture.rgba[i] = light ? 240 : 30, picture.rgba[i + 1] = light ? 200 : 60, picture.rgba[i + 2] = 90;
    picture.rgba[i + 3] = 255;
  }
  return mirq::gfx::EncodePng(picture);
}

class FrameIdentity : public testing::Test {
 protected:
  void SetUp() override {
    dir.write("square.ZRO", SquareFile(false));
    dir.write("skinned.ZRO", SquareFile(true));
    dir.write("stripes.png", Stripes());
  }

  // Textured squares sharing a mesh (one moving, one half transparent and selected), a
  // coloured one, a skinned one, and two lights of different kinds; made after a frame at
  // progressBefore, so that they start out there.
  void Start(int progressBefore) {
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    ASSERT_EQ(engine->Render(0, progressBefore, 0), S_OK);
    CEffectInf* effect = engine->GetEffect();
    wchar_t plain[] = L"square.ZRO", bones[] = L"skinned.ZRO";
    const std::wstring picture = (dir.path() / "stripes.png").wstring();
    CObjectInf* moving = effect->CreateObject(plain, nullptr);
    CObjectInf* faded = effect->CreateObject(plain, nullptr);
    CObjectInf* coloured = effect->CreateObject(plain, nullptr);
    CObjectInf* skinned = effect->CreateObject(bones, nullptr);
    ASSERT_TRUE(moving && faded && coloured && skinned);
    moving->core()->Material(0)->SetTexPath(picture.c_str());
    faded->core()->Material(0)->SetTexPath(picture.c_str());
    coloured->SetMaterialType(0, MATERIAL_COLOR, {0.2f, 0.6f, 1, 1}, nullptr, 0);
    moving->CreatePathFrame(0);
    moving->SetMove({-1.5f, 0, 0}, 0);
    moving->SetMove({1.5f, 0.5f, 2}, 100);
    faded->SetScale({0.5f, 0.5f, 1}, 0);
    faded->SetMove({0.8f, 0.6f, -0.5f}, 0);
    faded->CreateAlphaFrame(0);
    faded->SetAlphaFrame(0.5f, 0);
    faded->SetPickOn(true);
    coloured->SetScale({0.4f, 0.4f, 1}, 0);
    coloured->SetMove({-0.9f, -0.6f, -0.2f}, 0);
    skinned->SetScale({0.3f, 0.3f, 1}, 0);
    skinned->SetAnimControl(0);
    effect->AddLight(nullptr)->SetLightType(LIGHT_POINT);
    effect->AddLight(nullptr)->SetLightType(LIGHT_SPOT);
  }

  void Stop() {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }

  std::vector<uint8_t> Frame(int view, int progress) {
    EXPECT_EQ(engine->Render(view, progress, 0), S_OK);
    std::vector<uint8_t> frame(kWidth * kHeight * 4);
    EXPECT_EQ(engine->ReadFrame(frame.data(), kWidth * 4), S_OK);
    return frame;
  }

  TempDir dir;
  ApplicationFolderScope folder{dir.wide()};
  CMirqInf* engine = getMirq();
};

// Editor views show the objects where the last effect-camera frame left them: each progress
// is drawn in the effect camera's view first, then in the side view.
TEST_F(FrameIdentity, AFrameIsTheSameWhateverWasDrawnBefore) {
  std::vector<int> progresses;
  for (int progress = 0; progress <= 100; progress += 20) progresses.push_back(progress);
  using Frames = std::map<int, std::pair<std::vector<uint8_t>, std::vector<uint8_t>>>;
  auto draw = [&](const std::vector<int>& order) {
    Frames frames;
    for (int progress : order) {
      std::vector<uint8_t> camera = Frame(0, progress);
      frames[progress] = {std::move(camera), Frame(2, progress)};
    }
    return frames;
  };
  Start(0);
  const Frames first = draw(progresses);
  // Every frame shows something, and no pixel lost its opacity to the half-transparent square.
  for (const auto& [progress, frames] : first)
    for (const std::vector<uint8_t>* frame : {&frames.first, &frames.second}) {
      EXPECT_TRUE(std::any_of(frame->begin(), frame->end(), [](uint8_t b) { return b != 0 && b != 255 && b != 200; }));
      for (size_t i = 3; i < frame->size(); i += 4) ASSERT_EQ((*frame)[i], 255) << "progress " << progress;
    }
  std::vector<int> reversed(progresses.rbegin(), progresses.rend());
  EXPECT_TRUE(draw(reversed) == first) << "drawn again backwards";
  Stop();

  Start(70);
  std::vector<int> shuffled;
  for (size_t i = 0; i < progresses.size(); ++i) shuffled.push_back(progresses[(i * 5 + 2) % progresses.size()]);
  EXPECT_TRUE(draw(shuffled) == first) << "drawn by a fresh engine in another order";
  Stop();
}

}  // namespace
