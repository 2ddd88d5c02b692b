#include <gtest/gtest.h>

#include "files/catalogue.h"
#include "json_check.h"
#include "library_images.h"

namespace mirq::test {
namespace {

using mirq_tool::Node;
using mirq_tool::ScanLibrary;

TEST(Library, CatalogueOfAGeneratedTree) {
  TempDir dir;
  dir.write("effect/Wipes/Curl.MIRQ", EffectFile());
  dir.write("effect/Wipes/b.c.MIRQ", PathFile());     // listed with the type its header declares
  dir.write("effect/Wipes/broken.MIRQ", {1, 0, 0});  // too short for a header
  dir.write("effect/Wipes/notes.txt", MediaFile());
  dir.write("effect/Wipes/lower.mirq", EffectFile());
  dir.write("effect/Wipes/Deep/X.MIRQ", EffectFile());
  dir.write("effect/Loose.MIRQ", EffectFile());
  dir.write("effect/Blur/.keep", {});
  dir.write("material/Metal/gold.ZRM", MaterialFile());
  dir.write("material/Metal/sea.ZRI", MediaFile());
  dir.write("path/Fly/in.ZRP", PathFile());
  dir.write("light/Sun/fill.ZRL", LightFile());
  dir.write("media/Sea/sea.ZRI", MediaFile());
  std::filesystem::create_directories(dir.path() / "media/Empty");

  Node catalogue;
  ASSERT_EQ(ScanLibrary(dir.path(), catalogue), "");
  EXPECT_EQ(PrintCatalogue(catalogue), dir.path().string() +
                                           "\n"
                                           "  effect/\n"
                                           "    Blur/\n"
                                           "    Wipes/\n"
                                           "      Curl.MIRQ  effect\n"
                                           "      b.c.MIRQ  path\n"
                                           "      broken.MIRQ  unreadable\n"
                                           "  object/ (missing)\n"
                                           "  material/\n"
                                           "    Metal/\n"
                                           "      gold.ZRM  material\n"
                                           "  path/\n"
                                           "    Fly/\n"
                                           "      in.ZRP  path\n"
                                           "  light/\n"
                                           "    Sun/\n"
                                           "      fill.ZRL  light\n"
                                           "  media/\n"
                                           "    Empty/\n"
                                           "    Sea/\n"
                                           "      sea.ZRI  media\n");
  const std::string json = PrintJson(catalogue);
  EXPECT_TRUE(JsonCheck::Valid(json)) << json;
  EXPECT_NE(json.find(R"({"file": "Curl.MIRQ", "type": "effect"})"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("state": "missing")"), std::string::npos) << json;
}

TEST(Library, FolderThatIsNotThereOrNotAFolderIsAnError) {
  TempDir dir;
  const auto file = dir.write("file.MIRQ", EffectFile());
  Node missing, notFolder;
  EXPECT_EQ(ScanLibrary(dir.path() / "nowhere", missing), (dir.path() / "nowhere").string() + ": no such folder");
  EXPECT_EQ(ScanLibrary(file, notFolder), file.string() + ": not a folder");
}

}  // namespace
}  // namespace mirq::test
