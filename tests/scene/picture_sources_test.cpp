// Picture paths that come from files someone else wrote: every way in fails cleanly on what is
// no usable picture, and a path from file content finds its picture inside the library only.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "material_fixture.h"
#include "gfx/texture.h"
#include "mirq/CMaterialInf.h"
#include "mirq/CMediaInf.h"
#include "platform/text.h"
#include "scene/material_core.h"

namespace mirq {
namespace {

using test::MaterialTest;

// A media file whose picture path is "images".
constexpr char kMediaNamingAFolder[] =
    "060000000b0000005a00520049005f00460049004c0045005f00300031001800000000000000000000000600000069006d00"
    "6100670065007300";

std::vector<uint8_t> MediaFileNaming(const std::wstring& picture) {
  const std::u16string path = WideToUtf16(picture);
  return test::Bytes()
      .i32(6)
      .u16string(u"ZRI_FILE_01")
      .u32(static_cast<uint32_t>(12 + 2 * path.size()))
      .i32(0)
      .u16string(u"")
      .u16string(path)
      .data();
}

int TextureWidth(const CMaterialCore& material) { return material.texture() ? material.texture()->width() : 0; }

TEST_F(MaterialTest, APicturePathNamingAFolderLoadsNothing) {
  std::filesystem::create_directories(dir_.path() / "images");
  dir_.write("media/folder.ZRI", test::Bytes().hex(kMediaNamingAFolder).data());
  CMaterialCore material(nullptr);
  EXPECT_EQ(material.media()->LoadMediaFile(L"media\\folder.ZRI"), 0);
  EXPECT_STREQ(material.texturePath(), L"images");
  EXPECT_EQ(material.texture(), nullptr);

  Picture("images/a.png");
  ASSERT_EQ(material.media()->SetTexPath(L"images\\a.png"), 0);
  ASSERT_NE(material.texture(), nullptr);
  EXPECT_EQ(material.inf()->SetTexPathName(L"images"), 0);
  EXPECT_EQ(material.texture(), nullptr);
}

TEST_F(MaterialTest, SpecialFilesAsPicturesNeitherBlockNorGrow) {
  const std::filesystem::path fifo = dir_.path() / "pipe.png";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  CMaterialCore material(nullptr);
  for (const std::wstring& path : {std::wstring(L"/dev/zero"), Utf8ToWide(fifo.string()), std::wstring(L"pipe.png")}) {
    Picture("images/a.png");
    ASSERT_EQ(material.media()->SetTexPath(L"images\\a.png"), 0);
    EXPECT_EQ(material.inf()->SetTexPathName(path.c_str()), 0) << path;
    EXPECT_EQ(material.texture(), nullptr) << path;
  }
}

TEST_F(MaterialTest, PicturePathsFromFilesAreLookedUpInTheLibrary) {
  test::TempDir outside;
  outside.write("images/a.png", test::PngBytes(8, 1, 0xFF0000FF));
  outside.write("b.png", test::PngBytes(8, 1, 0xFF0000FF));
  Picture("images/a.png", 2, 2);
  Picture("b.png", 3, 3);
  const std::wstring outsidePicture = Utf8ToWide((outside.path() / "images/a.png").string());
  const struct {
    std::wstring stored;
    int width;  // 0: no texture
  } cases[] = {
      {outsidePicture, 2},
      {L"..\\" + Utf8ToWide(outside.path().filename().string()) + L"\\b.png", 3},
      {L"C:\\Users\\someone\\Library\\Images\\a.png", 2},
      {L"/dev/zero", 0},
      {L"images\\a.png", 2},
  };
  for (const auto& c : cases) {
    dir_.write("media/m.ZRI", MediaFileNaming(c.stored));
    CMaterialCore material(nullptr);
    EXPECT_EQ(material.media()->LoadMediaFile(L"media\\m.ZRI"), 0) << c.stored;
    EXPECT_EQ(TextureWidth(material), c.width) << c.stored;
  }
  // A path the host hands over is taken as it is.
  CMaterialCore material(nullptr);
  EXPECT_EQ(material.inf()->SetTexPathName(outsidePicture.c_str()), 0);
  EXPECT_EQ(TextureWidth(material), 8);
}

}  // namespace
}  // namespace mirq
