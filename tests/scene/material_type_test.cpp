#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "gfx/texture.h"
#include "material_fixture.h"
#include "mirq/CMaterialInf.h"
#include "mirq/CMediaInf.h"
#include "platform/project_state.h"
#include "scene/material_core.h"
#include "scene/media_file.h"

namespace mirq {
namespace {

using test::MaterialTest;

TEST(Material, NewMaterialShowsNoPictureYet) {
  CMaterialCore material(nullptr);
  CMaterialInf& inf = *material.inf();
  EXPECT_EQ(inf.GetMaterialType(), MATERIAL_TEXTURE);
  EXPECT_EQ(inf.GetTextureType(), TEX_PICTURE);
  EXPECT_NE(inf.GetMedia(), nullptr);
  EXPECT_EQ(inf.GetVideoNum(), 1);
  EXPECT_EQ(inf.GetRenderFace(), RENDER_FRONT);
  float value = -1;
  EXPECT_EQ(inf.GetAlphaFrame(value, 0), 0);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(inf.GetPowerFrame(value, 0), 0);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(material.texture(), nullptr);
  EXPECT_FALSE(material.hasMaterialFlag());
}

TEST(Material, AlphaAndPowerAreClampedColoursAreNot) {
  CMaterialCore material(nullptr);
  CMaterialInf& inf = *material.inf();
  inf.SetAlphaFrame(2.0f, 0);
  inf.SetPowerFrame(300, 0);
  inf.SetBaseColorFrame({300, 0, 7}, 0);
  float value = 0;
  inf.GetAlphaFrame(value, 0);
  EXPECT_EQ(value, 1.0f);
  inf.GetPowerFrame(value, 0);
  EXPECT_EQ(value, 255.0f);
  _ColorDataParams colour;
  inf.GetBaseColorFrame(colour, 0);
  EXPECT_EQ(colour.red, 300u);
}

// Each step starts from a fresh material (picture, channel 0) and ends in the listed state.
struct TypeCase {
  const char* name;
  long (*apply)(CMaterialInf&);
  long result;
  int materialType;
  int textureType;
  int videoNum;
};

const TypeCase kTypeCases[] = {
    {"colour", [](CMaterialInf& m) { return m.SetMaterialType(MATERIAL_COLOR); }, 0, MATERIAL_COLOR, TEX_PICTURE, 1},
    {"video", [](CMaterialInf& m) { return m.SetMaterialType(MATERIAL_VIDEO); }, 0, MATERIAL_VIDEO, TEX_VIDEO, 1},
    {"animation type alone changes nothing", [](CMaterialInf& m) { return m.SetMaterialType(MATERIAL_ANIMATION); }, 0,
     MATERIAL_TEXTURE, TEX_PICTURE, 1},
    {"animation with source", [](CMaterialInf& m) { return m.SetMaterialType(MATERIAL_ANIMATION, {}, nullptr, 0); },
     0, MATERIAL_ANIMATION, TEX_ANIMATION, 1},
    {"video channel by number", [](CMaterialInf& m) { return m.SetMaterialType(MATERIAL_VIDEO, {}, nullptr, 4); }, 0,
     MATERIAL_VIDEO, TEX_VIDEO, 5},
    {"video number out of range keeps the channel",
     [](CMaterialInf& m) { return m.SetTextureType(TEX_VIDEO, nullptr, 10); }, 0, MATERIAL_TEXTURE, TEX_VIDEO, 1},
    {"texture type video", [](CMaterialInf& m) { return m.SetTextureType(TEX_VIDEO); }, 0, MATERIAL_VIDEO, TEX_VIDEO, 1},
    {"texture type animation", [](CMaterialInf& m) { return m.SetTextureType(TEX_ANIMATION); }, 0, MATERIAL_ANIMATION,
     TEX_ANIMATION, 1},
    {"an unknown texture type reads as animation",
     [](CMaterialInf& m) { return m.SetTextureType(static_cast<TEX_TYPE>(7)); }, 0, MATERIAL_TEXTURE, TEX_ANIMATION, 1},
    {"channel 3", [](CMaterialInf& m) { return m.SetVideoNum(3); }, 0, MATERIAL_VIDEO, TEX_VIDEO, 3},
    {"channel 10", [](CMaterialInf& m) { return m.SetVideoNum(10); }, 0, MATERIAL_VIDEO, TEX_VIDEO, 10},
    {"channel 11", [](CMaterialInf& m) { return m.SetVideoNum(11); }, E_FAIL, MATERIAL_TEXTURE, TEX_PICTURE, 1},
    {"channel 0", [](CMaterialInf& m) { return m.SetVideoNum(0); }, E_FAIL, MATERIAL_TEXTURE, TEX_PICTURE, 1},
    {"null animation folder", [](CMaterialInf& m) { return m.SetTexAnimationData(nullptr); }, E_FAIL,
     MATERIAL_TEXTURE, TEX_PICTURE, 1},
};

class MaterialTypeRules : public ::testing::TestWithParam<TypeCase> {};

TEST_P(MaterialTypeRules, LeaveTheExpectedState) {
  const TypeCase& c = GetParam();
  CMaterialCore material(nullptr);
  ClearProjectChanged();
  EXPECT_EQ(c.apply(*material.inf()), c.result);
  EXPECT_EQ(material.inf()->GetMaterialType(), c.materialType);
  EXPECT_EQ(material.inf()->GetTextureType(), c.textureType);
  EXPECT_EQ(material.inf()->GetVideoNum(), c.videoNum);
  EXPECT_EQ(ProjectChanged(), 1);
}

INSTANTIATE_TEST_SUITE_P(Material, MaterialTypeRules, ::testing::ValuesIn(kTypeCases),
                         [](const auto& param) {
                           std::string name;
                           for (const char* p = param.param.name; *p; ++p) name += std::isalnum(*p) ? *p : '_';
                           return name;
                         });

TEST(Material, ColourMaterialTakesColourAndHasNoMedia) {
  CMaterialCore material(nullptr);
  const _D3DCOLORVALUE red{1, 0, 0, 1};
  EXPECT_EQ(material.inf()->SetMaterialType(MATERIAL_COLOR, red, nullptr, 0), 0);
  EXPECT_EQ(material.inf()->GetMedia(), nullptr);
  EXPECT_EQ(material.currentMaterial().Ambient.r, 1.0f);
  // Drawing recomputes the diffuse colour from the base-colour track; the ambient one stays.
  material.UpdateMaterial(0);
  EXPECT_EQ(material.currentMaterial().Diffuse.r, 0.0f);
  EXPECT_EQ(material.currentMaterial().Ambient.r, 1.0f);
}

TEST(Material, UpdateMaterialInterpolatesColoursWithAlphaZero) {
  CMaterialCore material(nullptr);
  CMaterialInf& inf = *material.inf();
  material.baseColor.CreatePath();
  inf.SetBaseColorFrame({255, 0, 0}, 0);
  inf.SetBaseColorFrame({0, 0, 255}, 100);
  inf.SetSpecularColorFrame({510, 51, 0}, 0);
  inf.SetPowerFrame(12, 0);
  material.UpdateMaterial(0.5f);
  const D3DMATERIAL9& m = material.currentMaterial();
  EXPECT_FLOAT_EQ(m.Diffuse.r, 127 / 255.0f);
  EXPECT_EQ(m.Diffuse.g, 0.0f);
  EXPECT_FLOAT_EQ(m.Diffuse.b, 127 / 255.0f);
  EXPECT_EQ(m.Diffuse.a, 0.0f);
  EXPECT_EQ(m.Specular.r, 1.0f);  // capped at 255
  EXPECT_FLOAT_EQ(m.Specular.g, 0.2f);
  EXPECT_EQ(m.Power, 12.0f);
}

TEST(Material, TakeMeshMaterialSetsStaticValuesAsWholeChannels) {
  CMaterialCore material(nullptr);
  D3DMATERIAL9 mesh{};
  mesh.Diffuse = {0.5f, 1.0f, 0.0f, 1};
  mesh.Emissive = {0.1f, 0, 0, 1};
  mesh.Specular = {2.0f, -1.0f, 0, 1};
  mesh.Power = 20;
  material.TakeMeshMaterial(mesh, L"skin", L"skin.png", L"images\\skin.png");
  EXPECT_TRUE(material.hasMaterialFlag());
  EXPECT_EQ(material.currentMaterial().Diffuse.r, 0.5f);
  EXPECT_EQ(material.baseColor.StaticValue().red, 127u);
  EXPECT_EQ(material.baseColor.StaticValue().green, 255u);
  EXPECT_EQ(material.emissiveColor.StaticValue().red, 25u);
  EXPECT_EQ(material.specularColor.StaticValue().red, 255u);
  EXPECT_EQ(material.specularColor.StaticValue().green, 0u);
  EXPECT_EQ(material.power.StaticValue(), 20.0f);
  EXPECT_STREQ(material.materialName(), L"skin");
  EXPECT_STREQ(material.texturePath(), L"images\\skin.png");
}

TEST(Material, CutOutBoundsAreTextureCoordinates) {
  CMaterialCore material(nullptr);
  CMediaInf& media = *material.inf()->GetMedia();
  EXPECT_EQ(media.SetCutOutFramePath({10, 20, 0, 50}, 0), 0);
  EXPECT_EQ(media.SetCutOutFramePath({10, 20, 0, 50}, 101), E_FAIL);
  material.UpdateCutOut(0.3f);
  const CutOutBounds& bounds = material.cutOutBounds();
  EXPECT_FLOAT_EQ(bounds.top, 0.1f);
  EXPECT_FLOAT_EQ(bounds.bottom, 0.8f);
  EXPECT_FLOAT_EQ(bounds.left, 0.0f);
  EXPECT_FLOAT_EQ(bounds.right, 0.5f);
  D3DXVECTOR4 cut;
  EXPECT_EQ(media.GetCutOutFramePath(cut, 40), 0);
  EXPECT_EQ(cut, D3DXVECTOR4(10, 20, 0, 50));
}

TEST(Material, TextureScaleIsStoredAsItsReciprocal) {
  CMaterialCore material(nullptr);
  CMaterialInf& inf = *material.inf();
  inf.SetScale({2, 4}, 0);
  inf.SetMove({0.25f, -0.5f}, 0);
  EXPECT_FLOAT_EQ(material.Path().StaticValue().scale.x, 0.5f);
  EXPECT_FLOAT_EQ(material.Path().StaticValue().scale.y, 0.25f);
  EXPECT_FLOAT_EQ(material.Path().StaticValue().scale.z, 1.0f);
  D3DXVECTOR2 value;
  inf.GetScale(value, 0);
  EXPECT_EQ(value, D3DXVECTOR2(2, 4));
  inf.GetPosition(value, 0);
  EXPECT_EQ(value, D3DXVECTOR2(0.25f, -0.5f));
  EXPECT_EQ(material.Path().StaticValue().position.z, 0.0f);
}

TEST_F(MaterialTest, MediaFileGivesNameAndPicturePath) {
  Picture("images/sea.png");
  std::filesystem::create_directories(dir_.path() / "media");
  ASSERT_EQ(WriteMediaFile(L"media\\sea.ZRI", L"images\\sea.png", {}), 0);
  CMaterialCore material(nullptr);
  material.SetVideoNum(2);
  EXPECT_EQ(material.media()->LoadMediaFile(L"media\\sea.ZRI"), 0);
  EXPECT_STREQ(material.inf()->GetTextureName(), L"sea");
  EXPECT_STREQ(material.inf()->GetTexturePathName(), L"images\\sea.png");
  EXPECT_EQ(material.materialType(), MATERIAL_TEXTURE);
  EXPECT_EQ(material.textureType(), TEX_PICTURE);
  EXPECT_TRUE(material.hasTexturePathFlag());
  ASSERT_NE(material.texture(), nullptr);
  EXPECT_EQ(material.texture()->width(), 4);
}

TEST_F(MaterialTest, MediaFilesThatAreNotMediaFailWithoutAMessage) {
  test::MessageRecorder messages;
  std::filesystem::create_directories(dir_.path() / "media");
  ASSERT_EQ(WriteMediaFile(L"media\\noext", L"images\\sea.png", {}), 0);
  dir_.write("media/bad.ZRI", test::Bytes().i32(FILE_MATERIAL).u16string(u"ZRM_FILE_01").i32(0).i32(0).data());
  dir_.write("media/magic.ZRI", test::Bytes().i32(FILE_MEDIA).u16string(u"ZRM_FILE_01").i32(0).i32(0).data());
  dir_.write("media/short.ZRI", test::Bytes().i32(FILE_MEDIA).u16string(u"ZRI_FILE_01").i32(0).i32(99).data());
  CMaterialCore material(nullptr);
  for (const wchar_t* name : {L"media\\missing.ZRI", L"media\\bad.ZRI", L"media\\magic.ZRI", L"media\\short.ZRI",
                              L"media\\noext"}) {
    EXPECT_EQ(material.media()->LoadMediaFile(name), E_FAIL) << name;
  }
  EXPECT_STREQ(material.textureName(), L"");
  EXPECT_THAT(messages.messages(), ::testing::IsEmpty());
}

TEST_F(MaterialTest, SetTexPathKeepsThePathOnlyWhenThePictureLoads) {
  test::MessageRecorder messages;
  const std::wstring picture = Picture("images/a.png");
  CMaterialCore material(nullptr);
  material.SetVideoNum(4);
  EXPECT_EQ(material.media()->SetTexPath(picture.c_str()), 0);
  EXPECT_EQ(material.materialType(), MATERIAL_TEXTURE);
  EXPECT_STREQ(material.media()->GetTexPath(), picture.c_str());
  EXPECT_NE(material.texture(), nullptr);

  EXPECT_EQ(material.media()->SetTexPath(L"images\\missing.png"), 0);
  EXPECT_STREQ(material.media()->GetTexPath(), picture.c_str());
  EXPECT_EQ(material.texture(), nullptr);

  // SetTexPathName keeps whatever it is given, and leaves the type alone.
  material.SetVideoNum(4);
  EXPECT_EQ(material.inf()->SetTexPathName(L"images\\missing.png"), 0);
  EXPECT_STREQ(material.texturePath(), L"images\\missing.png");
  EXPECT_EQ(material.materialType(), MATERIAL_VIDEO);
  EXPECT_THAT(messages.messages(), ::testing::IsEmpty());
}

TEST(Material, RenderFaceDoesNotMarkTheProject) {
  CMaterialCore material(nullptr);
  ClearProjectChanged();
  material.inf()->SetRenderFace(RENDER_BOTH);
  EXPECT_EQ(material.inf()->GetRenderFace(), RENDER_BOTH);
  EXPECT_EQ(ProjectChanged(), 0);
}

}  // namespace
}  // namespace mirq
