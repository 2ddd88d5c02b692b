// Picture paths and bytes that come from files someone else wrote and name no usable picture:
// every way in fails cleanly and leaves the material without a texture.
#include <gtest/gtest.h>

#include <filesystem>

#include "material_fixture.h"
#include "mirq/CMaterialInf.h"
#include "mirq/CMediaInf.h"
#include "scene/material_core.h"

namespace mirq {
namespace {

using test::MaterialTest;

// A media file whose picture path is "images".
constexpr char kMediaNamingAFolder[] =
    "060000000b0000005a00520049005f00460049004c0045005f00300031001800000000000000000000000600000069006d00"
    "6100670065007300";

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

}  // namespace
}  // namespace mirq
