// mirq import on models the test writes with Assimp's exporters, shown by dump and drawn by
// render in an effect that uses them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

#include "gfx/image_codec.h"
#include "mirq/mirq.h"
#include "support/test_models.h"
#include "tool_run.h"

namespace mirq::test {
namespace {

namespace fs = std::filesystem;

// An effect of one object, lights off, saved into the library for the tool to render.
void SaveEffectShowing(const fs::path& library, const std::wstring& object, const std::wstring& effect) {
  ApplicationFolderScope scope(library.wstring() + L"/");
  CMirqInf* engine = getMirq();
  engine->SetPixel(32, 24);
  ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  std::wstring path = object;
  CObjectInf* shown = engine->GetEffect()->CreateObject(path.data(), nullptr);
  ASSERT_NE(shown, nullptr);
  shown->SetMove({0, -0.5f, 3}, 0);
  shown->SetMaterialType(0, MATERIAL_COLOR, {1, 0.5f, 0.25f, 1}, nullptr, 0);
  engine->GetEffect()->SetLightState(0);
  EXPECT_EQ(engine->SaveEffect(effect.c_str(), 0), S_OK);
  engine->DeleteMirq();
  engine->SetPixel(640, 480);
}

TEST(MirqImport, ModelsBecomeObjectsThatDumpShowsAndRenderDraws) {
  TempDir dir;
  const fs::path library = dir.path() / "lib";
  fs::create_directories(library / "object" / "Imported");
  fs::create_directories(library / "effect");
  dir.write("models/green.png", SolidPng(0, 200, 0));
  ASSERT_EQ(ExportModel(*TexturedQuad("C:\\maps\\green.png"), "obj", dir.path() / "models" / "card.obj"), "");
  ASSERT_EQ(ExportModel(*SkinnedChain(), "gltf2", dir.path() / "models" / "chain.gltf"), "");
  ASSERT_EQ(ExportModel(*SkinnedChain(), "fbxa", dir.path() / "models" / "chain.fbx"), "");
  struct Case {
    const char* model;
    const char* name;
    std::string said;
  };
  const Case cases[] = {
      {"card.obj", "Card", "1 part, 6 vertices, 0 bones, 0 frames, texture images\\green.png"},
      {"chain.gltf", "ChainGltf", "1 part, 12 vertices, 2 bones, 101 frames, no textures"},
      {"chain.fbx", "ChainFbx", "1 part, 12 vertices, 2 bones, 101 frames, no textures"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    const fs::path written = library / "object" / "Imported" / (std::string(c.name) + ".ZRO");
    const ToolRun imported = RunTool(dir, "--library " + Quoted(library) + " import " + Quoted(dir.path() / "models" / c.model) +
                                              " --folder 'object\\Imported' --name " + c.name);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, written.string() + ": " + c.said + "\n");
    // Only the object file is left in the library's folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(library / "object" / "Imported"), fs::directory_iterator()),
              &c - cases + 1);

    const ToolRun dumped = RunTool(dir, "dump " + Quoted(written));
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    EXPECT_NE(dumped.out.find("file_type: 2 (FILE_OBJECT)"), std::string::npos);
    EXPECT_NE(dumped.out.find("preview_format: \"PNG\""), std::string::npos);

    const std::wstring name(c.name, c.name + std::strlen(c.name));
    const std::wstring effect = L"effect\\" + name + L".MIRQ";
    SaveEffectShowing(library, L"object\\Imported\\" + name + L".ZRO", effect);
    const fs::path frame = dir.path() / (std::string(c.name) + ".png");
    const ToolRun rendered = RunTool(dir, "--library " + Quoted(library) + " render 'effect\\" + c.name +
                                              ".MIRQ' --size 32x24 -o " + Quoted(frame));
    ASSERT_EQ(rendered.status, 0) << rendered.err;
    std::string error;
    const auto picture = gfx::DecodeImageFile(frame, &error);
    ASSERT_TRUE(picture) << error;
    int drawn = 0;
    for (size_t i = 0; i < picture->rgba.size(); i += 4) drawn += picture->rgba[i] > 200;
    EXPECT_GT(drawn, 10);
  }
}

TEST(MirqImport, AFileThatIsNoModelFailsWithItsName) {
  TempDir dir;
  fs::create_directories(dir.path() / "lib" / "object");
  dir.write("broken.fbx", {'n', 'o', ' ', 'm', 'o', 'd', 'e', 'l'});
  const std::string library = "--library " + Quoted(dir.path() / "lib");
  const ToolRun broken = RunTool(dir, library + " import " + Quoted(dir.path() / "broken.fbx"));
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(broken.err, "mirq: cannot read " + (dir.path() / "broken.fbx").string() + " as a model\n");
  const ToolRun missing = RunTool(dir, library + " import " + Quoted(dir.path() / "missing.obj"));
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "mirq: cannot read " + (dir.path() / "missing.obj").string() + ": no such file\n");
  // The folder made for it goes again with the failed import.
  const ToolRun noFolder = RunTool(dir, library + " import " + Quoted(dir.path() / "broken.fbx") + " --folder new/deeper");
  EXPECT_EQ(noFolder.err, "mirq: cannot read " + (dir.path() / "broken.fbx").string() + " as a model\n");
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(dir.path() / "lib"), fs::recursive_directory_iterator()), 1);
}

// The reader crashes on the model: the tool lives on to say so.
TEST(MirqImport, AModelThatCrashesItsReaderFailsWithTheReason) {
  TempDir dir;
  fs::create_directories(dir.path() / "lib" / "object");
  const fs::path model = dir.path() / "static.glb";
  ASSERT_EQ(ExportModel(*TexturedQuad("skin.png", SolidPng(200, 0, 0)), "glb2", model), "");
  std::string bytes = Slurp(model);
  bytes.replace(bytes.find("image/png"), 9, "imageopng");
  dir.write("static.glb", std::vector<uint8_t>(bytes.begin(), bytes.end()));
  const ToolRun run = RunTool(dir, "--library " + Quoted(dir.path() / "lib") + " import " + Quoted(model));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("mirq: cannot import " + model.string() + ": Reading the model failed: it crashed (", 0), 0u)
      << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
  EXPECT_TRUE(fs::is_empty(dir.path() / "lib" / "object"));
}

// Every file under folder, relative to it, folders and links included.
std::set<std::string> EntriesUnder(const fs::path& folder) {
  std::set<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    entries.insert(fs::relative(entry.path(), folder).generic_string());
  return entries;
}

TEST(MirqImport, AFolderOutsideTheLibraryIsRefusedAndNothingWritten) {
  TempDir dir;
  const fs::path library = dir.path() / "lib", outside = dir.path() / "outside";
  fs::create_directories(library / "object");
  fs::create_directories(outside);
  fs::create_directory_symlink(outside, library / "object" / "link");
  ASSERT_EQ(ExportModel(*QuadGrid(1, 1), "obj", dir.path() / "static.obj"), "");
  const std::set<std::string> before = EntriesUnder(library);
  for (const std::string& folder : {std::string("../outside"), std::string("object/../.."), outside.string(),
                                    std::string("object/link"), std::string("object\\link")}) {
    SCOPED_TRACE(folder);
    const ToolRun run = RunTool(dir, "--library " + Quoted(library) + " import " + Quoted(dir.path() / "static.obj") +
                                         " --folder " + Quoted(folder));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "mirq: folder " + folder + " is not in the library\n");
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_EQ(EntriesUnder(library), before);
    EXPECT_FALSE(fs::exists(dir.path() / "static.ZRO"));
  }
}

// A second import of the same name keeps the first file and says where the new one went;
// --replace replaces; a folder not yet there is made inside the library.
TEST(MirqImport, AnObjectFileIsNeverReplacedUnlessAsked) {
  TempDir dir;
  const fs::path library = dir.path() / "lib";
  fs::create_directories(library / "object");
  ASSERT_EQ(ExportModel(*QuadGrid(1, 1), "obj", dir.path() / "static.obj"), "");
  const std::string import = "--library " + Quoted(library) + " import " + Quoted(dir.path() / "static.obj") +
                             " --folder 'object\\Imported'";
  ToolRun run = RunTool(dir, import);
  ASSERT_EQ(run.status, 0) << run.err;
  const fs::path folder = library / "object" / "Imported";
  EXPECT_EQ(run.out.rfind((folder / "static.ZRO").string() + ":", 0), 0u) << run.out;
  const std::string first = Slurp(folder / "static.ZRO");
  ASSERT_EQ(ExportModel(*QuadGrid(2, 2), "obj", dir.path() / "static.obj"), "");
  run = RunTool(dir, import);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind((folder / "static(1).ZRO").string() + ":", 0), 0u) << run.out;
  EXPECT_EQ(Slurp(folder / "static.ZRO"), first);
  run = RunTool(dir, import + " --replace");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(Slurp(folder / "static.ZRO"), first);
  EXPECT_EQ(EntriesUnder(folder), (std::set<std::string>{"static.ZRO", "static(1).ZRO"}));
}

// An import killed before it removed its staging folder leaves it behind; the next import into
// that folder removes it, and leaves those of imports still running.
TEST(MirqImport, StagingFoldersOfEndedImportsAreRemoved) {
  TempDir dir;
  const fs::path object = dir.path() / "lib" / "object";
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_GT(ended, 0);
  waitpid(ended, nullptr, 0);
  const std::string stale = ".mirq-import-" + std::to_string(ended), running = ".mirq-import-" + std::to_string(getpid());
  dir.write("lib/object/" + stale + "/static.ZRO", {1, 2, 3});
  fs::create_directories(object / running);
  ASSERT_EQ(ExportModel(*QuadGrid(1, 1), "obj", dir.path() / "static.obj"), "");
  const ToolRun run = RunTool(dir, "--library " + Quoted(dir.path() / "lib") + " import " + Quoted(dir.path() / "static.obj"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(EntriesUnder(object), (std::set<std::string>{running, "static.ZRO"}));
}

}  // namespace
}  // namespace mirq::test
