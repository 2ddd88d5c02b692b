// Objects as the effect camera sees them, probed at the centre of a small frame: lighting
// modes, the fade at the ends of the effect, cut-out, face passes, editor transparency, bones.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "mirq/mirq.h"
#include "render/object_drawing.h"
#include "gfx/image_codec.h"
#include "scene/material_core.h"
#include "scene/object_core.h"
#include "support/object_file_bytes.h"
#include "support/test_support.h"

namespace {

using namespace mirq::test;

constexpr unsigned kSize = 32;

struct Rgb {
  int r, g, b;
};

// A square facing the camera at z = 3, wound clockwise as seen from it; skinned squares hang
// every vertex on bone 0.
std::vector<uint8_t> SquareFile(bool skinned) {
  const float c[6][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, 1}, {1, -1}, {-1, -1}};
  PartSpec part;
  part.material.Diffuse = {1, 0.5f, 0.25f, 1};
  part.material.Emissive = {0, 0, 0, 1};
  part.material.Specular = {0, 0, 0, 1};
  for (const auto& p : c) {
    MeshVertex v{p[0], p[1], 3, 0, 0, -1, (p[0] + 1) / 2, (1 - p[1]) / 2};
    part.plain.push_back(v);
    SkinVertex s = Skinned(p[0], p[1], 3, {{0.0f, 1.0f}});
    s.nz = -1;
    part.skinned.push_back(s);
  }
  if (skinned) {
    // Frame 0 leaves the square where it is; frame 100 lifts it by 2.
    for (int f = 0; f <= 100; ++f) part.frames.push_back({Translation(0, 0, 0.02f * static_cast<float>(f), 0)});
  }
  MeshSpec mesh;
  mesh.skinned = skinned;
  if (!skinned) part.skinned.clear();
  mesh.parts = {part};
  return ObjectFile(skinned ? u"{SQUARE-SKIN}" : u"{SQUARE}", mesh);
}

class ObjectDrawing : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(kSize, kSize);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    dir.write("square.ZRO", SquareFile(false));
    dir.write("skinned.ZRO", SquareFile(true));
    effect = engine->GetEffect();
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }

  CObjectInf* Square(bool skinned = false) {
    wchar_t plain[] = L"square.ZRO", bones[] = L"skinned.ZRO";
    CObjectInf* object = effect->CreateObject(skinned ? bones : plain, nullptr);
    EXPECT_NE(object, nullptr);
    if (object) object->SetMaterialType(0, MATERIAL_COLOR, {1, 0.5f, 0.25f, 1}, nullptr, 0);
    return object;
  }

  Rgb At(int view, int progress, unsigned x = kSize / 2, unsigned y = kSize / 2) {
    EXPECT_EQ(engine->Render(view, progress, 0), S_OK);
    std::vector<uint8_t> frame(kSize * kSize * 4);
    engine->ReadFrame(frame.data(), kSize * 4);
    const uint8_t* p = &frame[(y * kSize + x) * 4];
    return {p[0], p[1], p[2]};
  }

  TempDir dir;
  ApplicationFolderScope folder{dir.wide()};
  CMirqInf* engine = getMirq();
  CEffectInf* effect = nullptr;
};

TEST(LightingMode, FollowsTheNumberAndKindOfLights) {
  mirq::LightShaderValues lights;
  EXPECT_EQ(mirq::LightingModeFor(lights), 0);
  lights.count = 1;
  for (auto [type, mode] : {std::pair{1, 0}, {2, 1}, {3, 2}}) {
    lights.type[0] = type;
    EXPECT_EQ(mirq::LightingModeFor(lights), mode) << type;
  }
  lights.count = 7;
  EXPECT_EQ(mirq::LightingModeFor(lights), 3);
  lights.count = -1;
  EXPECT_EQ(mirq::LightingModeFor(lights), 4);
}

TEST(FadeValue, RisesAndFallsOverTheOuterTenths) {
  EXPECT_FLOAT_EQ(mirq::FadeValue(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(mirq::FadeValue(0.05f), 0.5f);
  EXPECT_FLOAT_EQ(mirq::FadeValue(0.5f), 1.0f);
  EXPECT_NEAR(mirq::FadeValue(0.95f), 0.5f, 1e-5f);
  EXPECT_NEAR(mirq::FadeValue(1.0f), 0.0f, 1e-5f);
}

TEST_F(ObjectDrawing, WithoutLightsAWhiteLightShinesFromAboveInFront) {
  Square();
  // Towards the light (0, 1, -1), 45 degrees off the normal: cos 45 of the diffuse colour.
  Rgb c = At(0, 50);
  EXPECT_NEAR(c.r, 180, 3);
  EXPECT_NEAR(c.g, 90, 3);
  EXPECT_NEAR(c.b, 45, 3);
}

TEST_F(ObjectDrawing, LightsOffShowsThePlainColour) {
  CObjectInf* square = Square();
  effect->SetLightState(0);
  EXPECT_NEAR(At(0, 50).r, 255, 2);
  effect->SetLightState(1);
  square->SetLightState(0);
  EXPECT_NEAR(At(0, 50).g, 128, 2);
  EXPECT_EQ(square->core()->lightingMode, 4);
}

TEST_F(ObjectDrawing, DirectionalPointAndSpotLightsEachLightTheSquare) {
  CObjectInf* square = Square();
  CLightInf* light = effect->AddLight(nullptr);
  struct Case {
    LIGHT_TYPE type;
    int mode;
  };
  for (Case c : {Case{LIGHT_DIRECTIONAL, 0}, Case{LIGHT_POINT, 1}, Case{LIGHT_SPOT, 2}}) {
    light->SetLightType(c.type);
    // Behind the camera and unturned: its direction, -z, is the way towards it from the square.
    light->SetMove({0, 0, -1}, 0);
    light->SetAttenuation(1, 0);
    Rgb lit = At(0, 50);
    EXPECT_EQ(square->core()->lightingMode, c.mode);
    EXPECT_GT(lit.r, 40) << c.type;
  }
  effect->AddLight(nullptr);
  At(0, 50);
  EXPECT_EQ(square->core()->lightingMode, 3);
}

// The program follows what the lights and the material are now, not what they were.
TEST_F(ObjectDrawing, ChangedLightKindsAndHighlightsReachThePicture) {
  CObjectInf* square = Square();
  CLightInf* front = effect->AddLight(nullptr);
  front->SetMove({0, 0, -1}, 0);  // behind the camera, shining on the square
  const int frontOnly = At(0, 50).g;
  CLightInf* second = effect->AddLight(nullptr);
  second->SetLightType(LIGHT_POINT);
  second->SetAttenuation(1, 0);
  second->SetMove({3, 0, 2}, 0);  // off to the side, near
  EXPECT_GT(At(0, 50).g, frontOnly + 20);
  // As a spot it shines along z: the square's centre lies outside its cone.
  second->SetLightType(LIGHT_SPOT);
  EXPECT_NEAR(At(0, 50).g, frontOnly, 3);
  EXPECT_EQ(square->core()->lightingMode, 3);

  CMaterialInf* material = square->GetMaterial(0);
  ASSERT_EQ(material->SetSpecularColorFrame({255, 255, 255}, 0), S_OK);
  ASSERT_EQ(material->SetPowerFrame(8, 0), S_OK);
  EXPECT_GT(At(0, 50).g, 250);  // the front light's highlight, straight back to the camera
  ASSERT_EQ(material->SetSpecularColorFrame({0, 0, 0}, 0), S_OK);
  EXPECT_NEAR(At(0, 50).g, frontOnly, 3);
}

TEST_F(ObjectDrawing, PointLightsFadeWithDistance) {
  Square();
  CLightInf* light = effect->AddLight(nullptr);
  light->SetLightType(LIGHT_POINT);
  light->SetAttenuation(10, 0);
  light->SetMove({0, 0, 2}, 0);  // d = 1 from the square
  int near = At(0, 50).r;
  light->SetMove({0, 0, -2}, 0);  // d = 5
  int far = At(0, 50).r;
  EXPECT_GT(near, far + 50);
}

TEST_F(ObjectDrawing, CutOutRemovesWhatLiesOutsideItsBounds) {
  CObjectInf* square = Square();
  effect->SetLightState(0);
  EXPECT_GT(At(0, 50).r, 200);
  ASSERT_EQ(square->SetLeftCutOutFramePath(60, 0, 0), S_OK);  // the left 60 % are cut away
  EXPECT_EQ(At(0, 50).r, 0);
  EXPECT_GT(At(0, 50, kSize - 8).r, 200);  // the right side stays
}

TEST_F(ObjectDrawing, RenderFaceSelectsTheFacesDrawn) {
  CObjectInf* square = Square();
  effect->SetLightState(0);
  struct Case {
    RENDER_FACE face;
    bool shown;
  };
  for (Case c : {Case{RENDER_FRONT, true}, Case{RENDER_BACK, false}, Case{RENDER_BOTH, true}}) {
    square->GetMaterial(0)->SetRenderFace(c.face);
    EXPECT_EQ(At(0, 50).r > 200, c.shown) << c.face;
  }
}

TEST_F(ObjectDrawing, EditorViewsShowUnselectedObjectsHalfTransparent) {
  CObjectInf* square = Square();
  effect->SetLightState(0);
  // The perspective view looks from (10, 8, -4); put its look-at point on the square.
  engine->ResetCamera(1);
  square->SetMove({9, 7, -6}, 0);
  square->SetAlphaFrame(0, 0);  // an object of alpha 0 draws nothing: what lies behind it
  At(0, 50);                    // only the effect's own view moves objects
  int behind = At(1, 50).r;
  square->SetAlphaFrame(1, 0);
  At(0, 50);
  Rgb half = At(1, 50);
  square->SetPickOn(true);
  Rgb full = At(1, 50);
  EXPECT_NEAR(full.r, 255, 3);
  EXPECT_NEAR(half.r, (255 + behind) / 2, 4);
}

TEST_F(ObjectDrawing, FadingShowsThePlainPictureAtTheEnds) {
  // A textured square at progress 0 shows its picture unlit; in the middle the light darkens it.
  mirq::gfx::Image picture{2, 2, std::vector<uint8_t>(16, 255)};
  dir.write("white.png", mirq::gfx::EncodePng(picture));
  dir.write("white.ZRI", {});
  CObjectInf* square = Square();
  square->core()->Material(0)->SetTexPath((dir.path() / "white.png").wstring().c_str());
  EXPECT_NEAR(At(0, 0).r, 255, 2);
  EXPECT_NEAR(At(0, 50).r, 180, 4);
}

TEST_F(ObjectDrawing, AChildIsDrawnAtItsParentsOffset) {
  effect->SetLightState(0);
  CObjectInf* parent = effect->CreateObject(nullptr, nullptr);
  wchar_t path[] = L"square.ZRO";
  CObjectInf* child = effect->CreateObject(path, parent);
  ASSERT_NE(child, nullptr);
  child->SetMaterialType(0, MATERIAL_COLOR, {1, 0.5f, 0.25f, 1}, nullptr, 0);
  child->SetScale({0.2f, 0.2f, 1}, 0);  // a small square in the middle
  EXPECT_GT(At(0, 50).r, 200);
  parent->SetMove({0.9f, 0, 0}, 0);  // to the right: the centre is empty, the right side not
  EXPECT_EQ(At(0, 50).r, 0);
  EXPECT_GT(At(0, 50, kSize / 2 + 12).r, 200);  // 0.9 at depth 3 is 12 pixels right
}

TEST_F(ObjectDrawing, BonesMoveASkinnedSquare) {
  CObjectInf* square = Square(true);
  ASSERT_TRUE(square->core()->isSkinned());
  effect->SetLightState(0);
  square->SetAnimControl(0);  // skeletal time follows the effect
  // At the start the square covers the bottom rows; at the end it has risen by 2 units.
  unsigned bottom = kSize - 6;
  EXPECT_GT(At(0, 0).r, 200);
  EXPECT_GT(At(0, 0, kSize / 2, bottom).r, 200);
  EXPECT_EQ(At(0, 100, kSize / 2, bottom).r, 0);
}

}  // namespace
