// Shape effects stored in effect files (inside object records) and in object files, which a
// new object takes them from.
#include <gmock/gmock.h>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "files/object_file_writer.h"
#include "fx/peel_shape_fx.h"
#include "fx/ripple_shape_fx.h"
#include "fx/sphere_shape_fx.h"
#include "mirq/mirq.h"
#include "scene/object_core.h"
#include "support/object_file_bytes.h"
#include "support/test_support.h"

namespace mirq::test {
namespace {

class ShapeFxFiles : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(32, 32);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    dir.write("object/tri.ZRO", ObjectFile(u"{TRI}", Triangle()));
    effect = engine->GetEffect();
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }
  CObjectInf* Create(const wchar_t* path) {
    std::wstring name = path;
    return effect->CreateObject(name.data(), nullptr);
  }
  CEffectInf* SavedAndLoaded(int embed) {
    if (engine->SaveEffect(L"fx", embed) != S_OK || engine->LoadEffect(L"fx.MIRQ") != S_OK) return nullptr;
    engine->SetRenderEffect(engine->GetEffectNums() - 1);
    return engine->GetEffect();
  }

  TempDir dir;
  ApplicationFolderScope folder{dir.wide()};
  MessageRecorder messages;
  CMirqInf* engine = getMirq();
  CEffectInf* effect = nullptr;
};

// One object carrying all four shape effects, each away from its defaults.
void Decorate(CObjectInf* object) {
  ASSERT_EQ(object->AddShapeFx(FX_RIPPLE), S_OK);
  ASSERT_EQ(object->AddShapeFx(FX_PEEL), S_OK);
  ASSERT_EQ(object->AddShapeFx(FX_SPHERE), S_OK);
  ASSERT_EQ(object->AddShapeFx(FX_CHANGE), S_OK);
  auto* ripple = static_cast<CRippleShapeFxInf*>(object->GetShapeFxInf(0));
  ripple->SetProgressControl(1);
  ripple->SetRippleFrequency({3, 1}, 0);
  auto* peel = static_cast<CPeelShapeFxInf*>(object->GetShapeFxInf(1));
  peel->SetPeelPLANE(PLANE_YZ);
  peel->SetPeelType(PEEL_TURN);
  peel->CreatePeelAnglePath();
  peel->SetPeelAngle(0.5f, 60);
  static_cast<CSphereShapeFxInf*>(object->GetShapeFxInf(2))->SetProgressControl(0);
  ASSERT_EQ(object->SetAnimProgressFrame(40, 0), S_OK);  // the change's track, attached last
}

void ExpectDecorated(CObjectInf* object) {
  ASSERT_EQ(object->GetShapeFxNum(), 4);
  auto* ripple = dynamic_cast<CRippleShapeFxInf*>(object->GetShapeFxInf(0));
  auto* peel = dynamic_cast<CPeelShapeFxInf*>(object->GetShapeFxInf(1));
  auto* sphere = dynamic_cast<CSphereShapeFxInf*>(object->GetShapeFxInf(2));
  ASSERT_TRUE(ripple && peel && sphere);
  EXPECT_EQ(object->GetShapeFxInf(3), nullptr);
  EXPECT_EQ(object->core()->ShapeFx(3)->type(), FX_CHANGE);
  EXPECT_EQ(ripple->GetProgressControl(), 1);
  D3DXVECTOR2 frequency;
  ripple->GetRippleFrequency(frequency, 50);
  EXPECT_EQ(frequency, D3DXVECTOR2(3, 1));
  EXPECT_EQ(peel->GetPeelPLANE(), PLANE_YZ);
  EXPECT_EQ(peel->GetPeelType(), PEEL_TURN);
  float angle = 0;
  peel->GetPeelAngle(angle, 60);
  EXPECT_FLOAT_EQ(angle, 0.5f);
  EXPECT_EQ(sphere->GetProgressControl(), 0);
  float percent = 0;
  ASSERT_EQ(object->GetAnimProgressFrame(percent, 0), S_OK);
  EXPECT_EQ(percent, 40.0f);
  EXPECT_NE(object->core()->program(), nullptr);
}

TEST_F(ShapeFxFiles, EffectFilesKeepEveryEffectInOrder) {
  for (int embed : {0, 1}) {
    engine->NewProject();
    engine->SetRenderEffect(engine->GetEffectNums() - 1);
    effect = engine->GetEffect();
    CObjectInf* object = Create(L"object\\tri.ZRO");
    ASSERT_NE(object, nullptr);
    Decorate(object);
    CEffectInf* loaded = SavedAndLoaded(embed);
    ASSERT_NE(loaded, nullptr) << embed;
    ASSERT_EQ(loaded->GetNumObject(), 1);
    ExpectDecorated(loaded->GetChild(0));
  }
  EXPECT_THAT(messages.messages(), testing::IsEmpty());
}

TEST_F(ShapeFxFiles, ANewObjectTakesTheEffectsOfItsObjectFile) {
  CRippleShapeFxCore ripple;
  ripple.rippleType = 6;
  CSphereShapeFxCore sphere;
  sphere.Progress().SetValue(0.5f, 0);
  ObjectFileContent content;
  ObjectFilePart part;
  part.vertices = PlaneVertices(2, 2, 2, 2);
  content.parts.push_back(part);
  content.shapeEffects = {&ripple, &sphere};
  ASSERT_EQ(WriteObjectFile(L"object\\fx.ZRO", content), S_OK);
  CObjectInf* object = Create(L"object\\fx.ZRO");
  ASSERT_NE(object, nullptr);
  ASSERT_EQ(object->GetShapeFxNum(), 2);
  EXPECT_EQ(static_cast<CRippleShapeFxInf*>(object->GetShapeFxInf(0))->GetRippleType(), 6u);
  float percent = 0;
  ASSERT_EQ(object->GetAnimProgressFrame(percent, 0), S_OK);
  EXPECT_EQ(percent, 50.0f);
  // Each object made from the file has effects of its own.
  CObjectInf* second = Create(L"object\\fx.ZRO");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->GetShapeFxInf(0), object->GetShapeFxInf(0));
}

TEST_F(ShapeFxFiles, ACorruptEffectInAnObjectFileMakesNoObject) {
  Bytes brokenSphere = TaggedRecord(8, Bytes().u32(FX_SPHERE).i32(1).i32(0));
  Bytes foreign = TaggedRecord(8, Bytes().u32(FX_GREY_TRANSIT).i32(0));
  dir.write("object/broken.ZRO", ObjectFile(u"{BROKEN}", Triangle(), {foreign, brokenSphere}));
  dir.write("object/foreign.ZRO", ObjectFile(u"{FOREIGN}", Triangle(), {foreign}));
  EXPECT_EQ(Create(L"object\\broken.ZRO"), nullptr);
  EXPECT_EQ(effect->GetNumObject(), 0);
  CObjectInf* object = Create(L"object\\foreign.ZRO");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetShapeFxNum(), 0);
}

}  // namespace
}  // namespace mirq::test
