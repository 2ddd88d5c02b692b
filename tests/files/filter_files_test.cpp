// Filters in effect files: a wipe through a transition map saved with its media embedded
// still finds its map after the map's file is gone, and is saved with it again.
#include <gmock/gmock.h>

#include <filesystem>

#include "api/engine_instance.h"
#include "fx/grey_transit_fx.h"
#include "gfx/image_codec.h"
#include "mirq/mirq.h"
#include "scene/material_core.h"
#include "scene/object_core.h"
#include "support/test_support.h"

namespace mirq::test {
namespace {

class FilterFiles : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(32, 24);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    std::filesystem::create_directories(dir.path() / "object");
    ASSERT_EQ(engine->MakeObjectFile(L"plane", 1, 1, 4, 3, 0, nullptr, L"object\\plane.ZRO"), S_OK);
    dir.write("images/map.png", map);
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }
  // The map of the last effect's only object's transit.
  const CGreyTransitShapeFxCore& Transit() {
    engine->SetRenderEffect(engine->GetEffectNums() - 1);
    CMaterialCore* material = engine->GetEffect()->GetChild(0)->core()->Material(0);
    EXPECT_EQ(material->FilterFxCount(), 2u);
    return static_cast<const CGreyTransitShapeFxCore&>(*material->FilterFx(1));
  }

  const std::vector<uint8_t> map = gfx::EncodePng({3, 1, {0, 0, 0, 255, 128, 128, 128, 255, 255, 255, 255, 255}});
  TempDir dir;
  ApplicationFolderScope folder{dir.wide()};
  MessageRecorder messages;
  CMirqInf* engine = getMirq();
};

TEST_F(FilterFiles, EmbeddedMapsOutliveTheirFiles) {
  wchar_t plane[] = L"object\\plane.ZRO";
  CObjectInf* object = engine->GetEffect()->CreateObject(plane, nullptr);
  ASSERT_NE(object, nullptr);
  ASSERT_EQ(object->SetMaterialType(0, MATERIAL_VIDEO, {1, 1, 1, 1}, nullptr, 1), S_OK);
  CMediaInf* media = object->GetMaterial(0)->GetMedia();
  ASSERT_EQ(media->AddFilterFx(FX_GREY_SHADE), S_OK);
  ASSERT_EQ(media->AddFilterFx(FX_GREY_TRANSIT), S_OK);
  static_cast<CGreyTransitShapeFxInf*>(media->GetFilterFxInf(1))->setGreyTransitTexPath(L"images\\map.png");
  ASSERT_EQ(engine->SaveEffect(L"wipe", 1), S_OK);
  ASSERT_EQ(engine->SaveEffect(L"plain", 0), S_OK);
  std::filesystem::remove(dir.path() / "images/map.png");

  ASSERT_EQ(engine->LoadEffect(L"wipe.MIRQ"), S_OK);
  ASSERT_NE(Transit().texture(), nullptr);
  EXPECT_EQ(Transit().texture()->width(), 3);
  EXPECT_EQ(engine->Render(0, 50, 0), S_OK);
  ASSERT_EQ(engine->SaveEffect(L"again", 1), S_OK);
  ASSERT_EQ(engine->LoadEffect(L"again.MIRQ"), S_OK);
  ASSERT_NE(Transit().texture(), nullptr);
  EXPECT_EQ(Transit().imageBytes(), map);
  EXPECT_THAT(messages.messages(), testing::IsEmpty());

  // Saved without embedding, the map is looked for by its path: gone, with one message.
  ASSERT_EQ(engine->LoadEffect(L"plain.MIRQ"), S_OK);
  EXPECT_EQ(Transit().texture(), nullptr);
  EXPECT_THAT(messages.messages(), testing::ElementsAre(testing::HasSubstr(L"tex")));
}

}  // namespace
}  // namespace mirq::test
