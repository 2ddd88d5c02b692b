// `mirq library` lists what the engine's catalogue holds, each file with the type its header
// declares; the editing commands are one call of the engine's library members each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "gfx/image_codec.h"
#include "json_check.h"
#include "library_images.h"
#include "tool_run.h"

namespace mirq::test {
namespace {

using ::testing::HasSubstr;

void WriteTree(const TempDir& dir) {
  dir.write("effect/Wipes/Curl.MIRQ", EffectFile());
  dir.write("effect/Wipes/b.c.MIRQ", PathFile());     // listed with the type its header declares
  dir.write("effect/Wipes/broken.MIRQ", {1, 0, 0});  // too short for a header
  dir.write("effect/Wipes/notes.txt", MediaFile());
  dir.write("effect/Wipes/Deep/X.MIRQ", EffectFile());
  dir.write("effect/Loose.MIRQ", EffectFile());
  dir.write("effect/Blur/.keep", {});
  dir.write("object/Basic/.keep", {});
  dir.write("material/Metal/gold.ZRM", MaterialFile());
  dir.write("material/Metal/sea.ZRI", MediaFile());
  dir.write("path/Fly/in.ZRP", PathFile());
  dir.write("light/Sun/fill.ZRL", LightFile());
  dir.write("media/Sea/sea.ZRI", MediaFile());
  std::filesystem::create_directories(dir.path() / "media/Empty");
}

TEST(Library, ListsTheEngineCatalogueWithEachFilesType) {
  TempDir dir, run;
  WriteTree(dir);
  const ToolRun listing = RunTool(run, "library " + Quoted(dir.path()));
  ASSERT_EQ(listing.status, 0) << listing.err;
  EXPECT_EQ(listing.out, dir.path().string() +
                             "\n"
                             "  effect/\n"
                             "    Blur/\n"
                             "    Wipes/\n"
                             "      Curl.MIRQ  effect\n"
                             "      b.c.MIRQ  path\n"
                             "      broken.MIRQ  unreadable\n"
                             "  object/\n"
                             "    Basic/\n"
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
  const ToolRun json = RunTool(run, "library --json " + Quoted(dir.path()));
  EXPECT_TRUE(JsonCheck::Valid(json.out)) << json.out;
  EXPECT_NE(json.out.find(R"({"file": "Curl.MIRQ", "type": "effect"})"), std::string::npos) << json.out;
}

TEST(Library, AMissingCategoryFolderEndsTheListing) {
  TempDir dir, run;
  WriteTree(dir);
  std::filesystem::remove_all(dir.path() / "path");
  const ToolRun listing = RunTool(run, "library " + Quoted(dir.path()));
  ASSERT_EQ(listing.status, 0) << listing.err;
  EXPECT_THAT(listing.out, HasSubstr("  path/ (missing)\n  light/ (not listed)\n  media/ (not listed)\n"));
}

TEST(Library, FolderThatIsNotThereOrNotAFolderIsAnError) {
  TempDir dir;
  const auto file = dir.write("file.MIRQ", EffectFile());
  const ToolRun nowhere = RunTool(dir, "library " + Quoted(dir.path() / "nowhere"));
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_THAT(nowhere.err, HasSubstr((dir.path() / "nowhere").string() + ": no such folder"));
  const ToolRun notFolder = RunTool(dir, "library " + Quoted(file));
  EXPECT_EQ(notFolder.status, 1);
  EXPECT_THAT(notFolder.err, HasSubstr(file.string() + ": not a folder"));
  // A folder with none of the category folders is no library, for the listing and the gallery.
  std::filesystem::create_directories(dir.path() / "plain" / "photos");
  for (const std::string& command : {std::string("library"), "gallery -o " + Quoted(dir.path() / "g.html")}) {
    const ToolRun plain = RunTool(dir, command + " " + Quoted(dir.path() / "plain"));
    EXPECT_EQ(plain.status, 1) << command;
    EXPECT_THAT(plain.err, HasSubstr((dir.path() / "plain").string() + ": not a library")) << command;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "g.html"));
}

TEST(LibraryEdits, EachCommandChangesTheLibraryAsTheEngineDoes) {
  TempDir library, run, home;
  WriteTree(library);
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  const std::string in = "--library " + Quoted(library.path()) + " ";
  const ToolRun made = RunTool(run, in + "add-folder 'effect\\'");
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "effect\\新建文件夹\n");
  const ToolRun named = RunTool(run, in + "add-folder 'effect\\' Transitions");
  EXPECT_EQ(named.out, "effect\\Transitions\n") << named.err;
  EXPECT_TRUE(std::filesystem::is_directory(library.path() / "effect/Transitions"));
  // A name taken already fails, and leaves no folder of the default name behind.
  const ToolRun taken = RunTool(run, in + "add-folder 'effect\\' Wipes");
  EXPECT_EQ(taken.status, 1);
  EXPECT_THAT(taken.err, HasSubstr("cannot make the folder Wipes in effect\\"));
  EXPECT_FALSE(std::filesystem::exists(library.path() / "effect/新建文件夹(1)"));
  const ToolRun renamed = RunTool(run, in + "rename 'effect\\Wipes\\Curl.MIRQ' Roll");
  EXPECT_EQ(renamed.out, "effect\\Wipes\\Roll.MIRQ\n") << renamed.err;
  EXPECT_EQ(RunTool(run, in + "rename 'effect\\Blur' Glow").out, "effect\\Glow\n");
  EXPECT_EQ(RunTool(run, in + "copy 'effect\\Wipes\\Roll.MIRQ' 'effect\\Glow'").status, 0);
  EXPECT_EQ(RunTool(run, in + "copy 'effect\\Wipes\\Roll.MIRQ' 'effect\\Glow'").status, 0);
  EXPECT_TRUE(std::filesystem::exists(library.path() / "effect/Glow/Roll(1).MIRQ"));
  EXPECT_EQ(RunTool(run, in + "delete 'effect\\Wipes\\Roll.MIRQ'").status, 0);
  EXPECT_TRUE(std::filesystem::exists(home.path() / "Trash/files/Roll.MIRQ"));
  EXPECT_FALSE(std::filesystem::exists(library.path() / "effect/Wipes/Roll.MIRQ"));

  const std::vector<uint8_t> sea = gfx::EncodePng({4, 4, std::vector<uint8_t>(64, 255)});
  const auto picture = run.write("sea.png", sea);
  EXPECT_EQ(RunTool(run, in + "import-picture " + Quoted(picture) + " 'media\\Sea'").status, 0);
  EXPECT_TRUE(std::filesystem::exists(library.path() / "media/Sea/sea.ZRI"));
  EXPECT_EQ(std::filesystem::file_size(library.path() / "images/sea.png"), sea.size());

  const ToolRun escape = RunTool(run, in + "rename 'effect\\Glow' '../../x'");
  EXPECT_EQ(escape.status, 1);
  EXPECT_THAT(escape.err, HasSubstr("cannot rename effect\\Glow to ../../x: '../../x' is not a plain name"));
  const ToolRun outside = RunTool(run, in + "delete '..\\..\\etc'");
  EXPECT_EQ(outside.status, 1);
  EXPECT_THAT(outside.err, HasSubstr("cannot delete ..\\..\\etc: ..\\..\\etc is not in the library"));
  unsetenv("XDG_DATA_HOME");
}

// A refused command says why on one line, in the terms of the library.
TEST(LibraryEdits, RefusalsGiveTheReasonOnOneLine) {
  TempDir library, run;
  WriteTree(library);
  library.write("effect/Wipes/Roll.MIRQ", EffectFile());
  const auto file = run.write("file", {1});
  const std::string in = "--library " + Quoted(library.path()) + " ";
  const struct {
    std::string args, reason;
  } cases[] = {
      {in + "rename 'effect\\Wipes\\Curl.MIRQ' Roll",
       "cannot rename effect\\Wipes\\Curl.MIRQ to Roll: 'Roll.MIRQ' already exists in effect\\Wipes"},
      {in + "rename 'effect\\Wipes\\Curl.MIRQ' " + std::string(300, 'n'),
       "the new path is 318 characters long; a library path holds 259"},
      {in + "copy effect 'effect\\Blur'", "'effect' is a top folder of the library, which is not copied"},
      {in + "copy . 'effect\\Blur'", "the library root is not copied"},
      {in + "delete 'effect\\" + std::string(5000, 'p') + "'",
       "the path is longer than the 259 characters a library path holds"},
      {"make-library " + Quoted(file / "sub"), "cannot make library folder " + (file / "sub").string() + ": "},
  };
  for (const auto& c : cases) {
    const ToolRun refused = RunTool(run, c.args);
    EXPECT_EQ(refused.status, 1) << c.args.substr(0, 80);
    EXPECT_THAT(refused.err, HasSubstr(c.reason)) << c.args.substr(0, 80);
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err.substr(0, 200);
  }
  EXPECT_THAT(RunTool(run, "make-library " + Quoted(file / "sub")).err, HasSubstr("Not a directory"));
}

}  // namespace
}  // namespace mirq::test
