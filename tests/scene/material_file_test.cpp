#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "material_fixture.h"
#include "mirq/CMaterialInf.h"
#include "mirq/CMediaInf.h"
#include "platform/project_state.h"
#include "scene/animation_cache.h"
#include "scene/material_core.h"

namespace mirq {
namespace {

using test::MaterialTest;

class MaterialFile : public MaterialTest {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir_.path() / "material"); }
};

TEST_F(MaterialFile, PictureMaterialTravelsWithStaticColoursOnly) {
  const std::wstring picture = Picture("images/p.png");
  CMaterialCore source(nullptr);
  source.setMaterialName(L"brick");
  source.SetTexPath(picture.c_str());
  source.inf()->CreateBaseColorFrame(50);
  source.inf()->SetBaseColorFrame({200, 100, 50}, 0);
  source.inf()->SetPowerFrame(30, 0);
  source.media()->SetCutOutFramePath({1, 2, 3, 4}, 0);
  ClearProjectChanged();
  ASSERT_EQ(source.inf()->SaveMaterialFile(L"material\\brick.ZRM"), 0);
  EXPECT_EQ(ProjectChanged(), 0);

  CMaterialCore loaded(nullptr);
  loaded.SetVideoNum(3);
  loaded.inf()->CreateEmissiveColorFrame(20);  // keys stay, the static value changes
  ASSERT_EQ(loaded.inf()->LoadMaterialFile(L"material\\brick.ZRM"), 0);
  EXPECT_EQ(loaded.materialType(), MATERIAL_TEXTURE);
  EXPECT_EQ(loaded.textureType(), TEX_PICTURE);
  EXPECT_STREQ(loaded.materialName(), L"brick");
  EXPECT_STREQ(loaded.texturePath(), picture.c_str());
  EXPECT_STREQ(loaded.textureName(), picture.c_str());
  EXPECT_NE(loaded.texture(), nullptr);
  EXPECT_EQ(loaded.baseColor.State(), PATH_NONE);
  EXPECT_EQ(loaded.baseColor.StaticValue().red, 200u);
  EXPECT_EQ(loaded.baseColor.StaticValue().blue, 50u);
  EXPECT_EQ(loaded.power.StaticValue(), 30.0f);
  EXPECT_EQ(loaded.emissiveColor.State(), PATH_FRAME);
  EXPECT_EQ(loaded.cutOut.StaticValue().top, 0.0f);
  EXPECT_TRUE(loaded.hasMaterialFlag());
}

TEST_F(MaterialFile, AnimationAndVideoSourcesRoundTrip) {
  CMaterialCore animation(nullptr);
  animation.SetAnimTex(Frames("anim", 2).c_str());
  animation.animationReserved = 9;
  animation.media()->SetTexAnimProFrame(70, 0);
  CMaterialCore video(nullptr);
  video.SetVideoNum(6);
  ASSERT_EQ(animation.SaveMaterialFile(L"material\\a.ZRM"), 0);
  ASSERT_EQ(video.SaveMaterialFile(L"material\\v.ZRM"), 0);

  CMaterialCore loaded(nullptr);
  ASSERT_EQ(loaded.LoadMaterialFile(L"material\\a.ZRM"), 0);
  EXPECT_EQ(loaded.materialType(), MATERIAL_ANIMATION);
  EXPECT_EQ(loaded.textureType(), TEX_ANIMATION);
  EXPECT_EQ(loaded.animation(), animation.animation());
  EXPECT_EQ(loaded.animationReserved, 9);
  EXPECT_EQ(loaded.animationProgress.StaticValue(), 70.0f);
  ASSERT_EQ(loaded.LoadMaterialFile(L"material\\v.ZRM"), 0);
  EXPECT_EQ(loaded.textureType(), TEX_VIDEO);
  EXPECT_EQ(loaded.inf()->GetVideoNum(), 6);
  // Loading another source gave up the animation.
  EXPECT_EQ(animation.animation()->references, 1);
}

// The current material ends a video material's file, before the video number.
constexpr size_t kCurrentMaterialFromEnd = sizeof(D3DMATERIAL9) + 4;

TEST_F(MaterialFile, TheCurrentMaterialComesBackAsItWentIn) {
  CMaterialCore source(nullptr);
  source.SetVideoNum(2);
  ASSERT_EQ(source.SaveMaterialFile(L"material\\v.ZRM"), 0);
  std::vector<uint8_t> bytes = test::ReadFileBytes(dir_.path() / "material/v.ZRM");
  const D3DMATERIAL9 written{{0.5f, 0.25f, 1.0f, 1.0f}, {0.1f, 0.2f, 0.3f, 0.4f}, {0.7f, 0.35f, 0.0f, 0.5f},
                             {0.01f, 0.999f, 0.5f, 1.0f}, 7.5f};
  std::memcpy(&bytes[bytes.size() - kCurrentMaterialFromEnd], &written, sizeof written);
  dir_.write("material/exact.ZRM", bytes);

  CMaterialCore loaded(nullptr);
  ASSERT_EQ(loaded.LoadMaterialFile(L"material\\exact.ZRM"), 0);
  ASSERT_EQ(loaded.SaveMaterialFile(L"material\\again.ZRM"), 0);
  auto stored = [&](const char* name) {
    const std::vector<uint8_t> file = test::ReadFileBytes(dir_.path() / "material" / name);
    D3DMATERIAL9 material{};
    std::memcpy(&material, &file[file.size() - kCurrentMaterialFromEnd], sizeof material);
    return material;
  };
  const D3DMATERIAL9 again = stored("again.ZRM");
  EXPECT_EQ(std::memcmp(&again, &written, sizeof written), 0);

  // A colour changed since goes as its track holds it; its alpha, which no track holds, stays.
  loaded.inf()->SetBaseColorFrame({255, 0, 51}, 0);
  ASSERT_EQ(loaded.SaveMaterialFile(L"material\\changed.ZRM"), 0);
  const D3DMATERIAL9 changed = stored("changed.ZRM");
  EXPECT_EQ(changed.Diffuse.r, 1.0f);
  EXPECT_EQ(changed.Diffuse.g, 0.0f);
  EXPECT_FLOAT_EQ(changed.Diffuse.b, 0.2f);
  EXPECT_EQ(changed.Diffuse.a, 1.0f);
  EXPECT_EQ(std::memcmp(&changed.Specular, &written.Specular, sizeof written.Specular), 0);
}

TEST_F(MaterialFile, FilesThatAreNotWholeMaterialFilesChangeNothing) {
  test::MessageRecorder messages;
  CMaterialCore source(nullptr);
  source.SetVideoNum(2);
  ASSERT_EQ(source.SaveMaterialFile(L"material\\v.ZRM"), 0);
  const std::vector<uint8_t> whole = [&] {
    std::ifstream in(dir_.path() / "material/v.ZRM", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }();
  dir_.write("material/cut.ZRM", std::vector<uint8_t>(whole.begin(), whole.end() - 2));
  dir_.write("material/path.ZRM", test::Bytes().i32(FILE_PATH).u16string(u"ZRM_FILE_01").data());
  dir_.write("material/magic.ZRM", test::Bytes().i32(FILE_MATERIAL).u16string(u"ZRP_FILE_01").data());

  CMaterialCore loaded(nullptr);
  loaded.setMaterialName(L"kept");
  for (const wchar_t* name : {L"material\\missing.ZRM", L"material\\cut.ZRM", L"material\\path.ZRM",
                              L"material\\magic.ZRM"})
    EXPECT_EQ(loaded.LoadMaterialFile(name), E_FAIL) << name;
  EXPECT_STREQ(loaded.materialName(), L"kept");
  EXPECT_EQ(loaded.materialType(), MATERIAL_TEXTURE);
  EXPECT_THAT(messages.messages(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace mirq
