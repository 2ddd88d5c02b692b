// What drawing keeps from one draw or frame to the next (values a program holds, bound
// pictures, matrices and colours of tracks that do not change) must give way to every change
// made through the exported classes: the frame after it shows the change.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "api/engine_instance.h"
#include "gfx/image_codec.h"
#include "mirq/mirq.h"
#include "scene/material_core.h"
#include "scene/object_core.h"
#include "support/object_file_bytes.h"
#include "support/test_support.h"

namespace {

using namespace mirq::test;

constexpr unsigned kSize = 32;
constexpr unsigned kLeft = 8, kRight = 24;  // where the squares at x = -0.6 and 0.6 show

struct Rgb {
  int r, g, b;
};

// A square facing the camera at z = 3, 2 wide, wound clockwise as seen from it.
std::vector<uint8_t> SquareFile() {
  const float c[6][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, 1}, {1, -1}, {-1, -1}};
  PartSpec part;
  part.material.Diffuse = {1, 1, 1, 1};
  for (const auto& p : c) part.plain.push_back({p[0], p[1], 3, 0, 0, -1, (p[0] + 1) / 2, (1 - p[1]) / 2});
  MeshSpec mesh;
  mesh.parts = {part};
  return ObjectFile(u"{SQUARE}", mesh);
}

std::vector<uint8_t> PlainPng(uint8_t r, uint8_t g, uint8_t b) {
  mirq::gfx::Image picture{2, 2, {}};
  for (int i = 0; i < 4; ++i) picture.rgba.insert(picture.rgba.end(), {r, g, b, 255});
  return mirq::gfx::EncodePng(picture);
}

class DrawCaches : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(kSize, kSize);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    dir.write("square.ZRO", SquareFile());
    dir.write("red.png", PlainPng(255, 0, 0));
    dir.write("green.png", PlainPng(0, 255, 0));
    effect = engine->GetEffect();
    effect->SetLightState(0);  // plain colours
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }

  // A small square of a plain colour, centred at x.
  CObjectInf* Square(float x, _ColorDataParams colour) {
    wchar_t path[] = L"square.ZRO";
    CObjectInf* object = effect->CreateObject(path, nullptr);
    EXPECT_NE(object, nullptr);
    if (!object) return nullptr;
    object->GetMaterial(0)->SetBaseColorFrame(colour, 0);
    object->SetScale({0.25f, 0.25f, 1}, 0);
    object->SetMove({x, 0, 0}, 0);
    return object;
  }

  void ShowPicture(CObjectInf* object, const char* file) {
    object->GetMaterial(0)->SetBaseColorFrame({255, 255, 255}, 0);
    object->core()->Material(0)->SetTexPath((dir.path() / file).wstring().c_str());
  }

  std::vector<uint8_t> Frame(int progress) {
    EXPECT_EQ(engine->Render(0, progress, 0), S_OK);
    std::vector<uint8_t> frame(kSize * kSize * 4);
    engine->ReadFrame(frame.data(), kSize * 4);
    return frame;
  }
  static Rgb At(const std::vector<uint8_t>& frame, unsigned x, unsigned y = kSize / 2) {
    const uint8_t* p = &frame[(y * kSize + x) * 4];
    return {p[0], p[1], p[2]};
  }

  TempDir dir;
  ApplicationFolderScope folder{dir.wide()};
  CMirqInf* engine = getMirq();
  CEffectInf* effect = nullptr;
};

// Both squares share one program. Hiding one for a frame makes the other the last one drawn,
// so the values the program holds are the other's when it comes back.
TEST_F(DrawCaches, ObjectsDifferingInOneValueEachShowTheirOwnWhateverWasDrawnBefore) {
  struct Case {
    const char* name;
    std::function<void(CObjectInf* left, CObjectInf* right)> differ;
  };
  const Case cases[] = {
      {"the colour", [](CObjectInf*, CObjectInf* right) { right->GetMaterial(0)->SetBaseColorFrame({0, 255, 0}, 0); }},
      {"the picture",
       [this](CObjectInf* left, CObjectInf* right) {
         ShowPicture(left, "red.png");
         ShowPicture(right, "green.png");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CObjectInf* left = Square(-0.6f, {255, 0, 0});
    CObjectInf* right = Square(0.6f, {255, 0, 0});
    ASSERT_TRUE(left && right);
    c.differ(left, right);
    ASSERT_EQ(left->core()->program(), right->core()->program());
    for (int round = 0; round < 2; ++round) {
      for (CObjectInf* hidden : {left, right}) {
        hidden->SetAlphaFrame(0, 0);
        const std::vector<uint8_t> alone = Frame(40 + round);
        EXPECT_NEAR(At(alone, hidden == left ? kRight : kLeft).r, hidden == left ? 0 : 255, 2) << round;
        hidden->SetAlphaFrame(1, 0);
        const std::vector<uint8_t> both = Frame(60 + round);
        EXPECT_NEAR(At(both, kLeft).r, 255, 2) << round;
        EXPECT_NEAR(At(both, kLeft).g, 0, 2) << round;
        EXPECT_NEAR(At(both, kRight).r, 0, 2) << round;
        EXPECT_NEAR(At(both, kRight).g, 255, 2) << round;
      }
    }
    effect->DelObject(left);
    effect->DelObject(right);
  }
}

// Each track is static (or keyed with one value) and drawn for a few frames; then changed
// through the exported class. The frame at progress 100 shows the change at once.
TEST_F(DrawCaches, AStaticTrackChangedOrKeyedDrawsAtItsNewValueTheNextFrame) {
  struct Case {
    const char* name;
    std::function<void(CObjectInf*)> change;
    std::function<bool(const std::vector<uint8_t>&)> shows;  // the change, at progress 100
  };
  auto emptyCentre = [](const std::vector<uint8_t>& f) { return At(f, kSize / 2).r == 0; };
  const Case cases[] = {
      {"moved", [](CObjectInf* o) { o->SetMove({0.6f, 0, 0}, 0); }, emptyCentre},
      {"position keyed",
       [](CObjectInf* o) {
         o->CreatePathFrame(100);
         o->SetMove({0.6f, 0, 0}, 100);
       },
       emptyCentre},
      {"scaled", [](CObjectInf* o) { o->SetScale({0.02f, 0.02f, 1}, 0); }, emptyCentre},
      {"centre keyed",
       [](CObjectInf* o) {
         o->CreateCentralPosFrame(100);
         o->SetCentralPos({2.4f, 0, 0}, 100);  // before the scale of 0.25
       },
       emptyCentre},
      {"colour keyed",
       [](CObjectInf* o) {
         CMaterialInf* m = o->GetMaterial(0);
         m->CreateBaseColorFrame(100);
         m->SetBaseColorFrame({0, 255, 0}, 100);
       },
       [](const std::vector<uint8_t>& f) { return At(f, kSize / 2).r == 0 && At(f, kSize / 2).g > 250; }},
      {"cut out keyed",
       [](CObjectInf* o) {
         o->CreateCutOutFramePath(0);
         o->SetLeftCutOutFramePath(100, 0, 100);
       },
       emptyCentre},
      {"alpha keyed",
       [](CObjectInf* o) {
         o->CreateAlphaFrame(100);  // keys 0 and 100 of one value: still constant
         o->SetAlphaFrame(0, 100);
       },
       emptyCentre},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CObjectInf* square = Square(0, {255, 0, 0});
    ASSERT_TRUE(square);
    for (int progress : {0, 100, 100}) ASSERT_NEAR(At(Frame(progress), kSize / 2).r, 255, 2) << progress;
    c.change(square);
    EXPECT_TRUE(c.shows(Frame(100)));
    effect->DelObject(square);
  }
}

}  // namespace
