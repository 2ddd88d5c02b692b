// Every subcommand that reads a file, over the generated default library and broken copies of
// its files.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <set>

#include "json_check.h"
#include "mirq/mirq.h"
#include "tool_run.h"

namespace mirq::test {
namespace {

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What reads the file at path: every file has a dump and, when its header is whole, a
// preview; effects also render.
std::vector<std::string> Readers(const std::filesystem::path& path, const TempDir& dir, bool withPreview = true) {
  std::vector<std::string> readers = {"dump --json " + Quoted(path)};
  if (withPreview) readers.push_back("preview " + Quoted(path) + " -o " + Quoted(dir.path() / "p.png"));
  if (path.extension() == ".MIRQ")
    readers.push_back("render " + Quoted(path) + " --size 16x12 --progress 50 -o " + Quoted(dir.path() / "r.png"));
  return readers;
}

TEST(MirqLibrary, DumpReadsEveryFileOfTheDefaultLibrary) {
  const std::vector<std::filesystem::path> files = LibraryFiles();
  ASSERT_GE(files.size(), 15u);
  std::set<std::string> types;
  TempDir dir;
  for (const auto& file : files) {
    types.insert(file.extension().string());
    const ToolRun run = RunTool(dir, "dump --json " + Quoted(file));
    EXPECT_EQ(run.status, 0) << file << ": " << run.err;
    EXPECT_TRUE(JsonCheck::Valid(run.out)) << file;
  }
  EXPECT_EQ(types, (std::set<std::string>{".MIRQ", ".ZRI", ".ZRL", ".ZRM", ".ZRO", ".ZRP"}));
}

TEST(MirqLibrary, PreviewWritesTheStoredPicture) {
  TempDir dir;
  ApplicationFolderScope scope(DefaultLibrary().wstring() + L"/");
  for (const char* name : {"object/Basic/Box.ZRO", "material/Basic/Checker.ZRM", "effect/Demo/FlyIn.MIRQ"}) {
    void* stored = nullptr;
    int length = 0;
    ASSERT_EQ(getMirq()->LoadPicture((DefaultLibrary() / name).wstring().c_str(), &stored, length), S_OK) << name;
    std::unique_ptr<uint8_t[]> owned(static_cast<uint8_t*>(stored));
    ASSERT_GT(length, 3) << name;
    // Written as stored when OUT names the stored format.
    const std::filesystem::path out = dir.path() / (std::memcmp(owned.get(), "GIF", 3) == 0 ? "p.gif" : "p.png");
    // A library path: found in the default library, wherever the tool runs from.
    const ToolRun run = RunTool(dir, std::string("preview ") + name + " -o " + Quoted(out));
    ASSERT_EQ(run.status, 0) << name << ": " << run.err;
    EXPECT_EQ(ReadBytes(out), std::vector<uint8_t>(owned.get(), owned.get() + length)) << name;
  }
}

TEST(MirqLibrary, BrokenFilesFailNamingTheFile) {
  TempDir dir;
  for (const auto& file : LibraryFiles()) {
    const std::vector<uint8_t> bytes = ReadBytes(file);
    std::vector<uint8_t> corrupt = bytes;
    for (size_t i = 0; i < std::min<size_t>(corrupt.size(), 16); ++i) corrupt[i] ^= 0x5A;
    const std::string extension = file.extension().string();
    // Cut in the header, every reader fails; cut after the preview, the preview is still whole.
    const struct {
      std::filesystem::path path;
      bool previewFails;
    } cases[] = {
        {dir.write("corrupt" + extension, corrupt), true},
        {dir.write("short" + extension, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12)), true},
        {dir.write("half" + extension, std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2)), false},
    };
    for (const auto& [broken, previewFails] : cases) {
      for (const std::string& reader : Readers(broken, dir, previewFails)) {
        const ToolRun run = RunTool(dir, reader);
        EXPECT_EQ(run.status, 1) << reader << " of " << file;
        EXPECT_NE(run.err.find(broken.string()), std::string::npos) << reader << ": " << run.err;
      }
    }
  }
}

// Cut points spread over the file, and the first bytes where the headers are.
std::vector<size_t> CutPoints(size_t size) {
  std::vector<size_t> cuts = {0, 1, 8, 20, size - 1};
  for (size_t k = 1; k < 5; ++k) cuts.push_back(size * k / 5);
  std::erase_if(cuts, [size](size_t cut) { return cut >= size; });
  return cuts;
}

TEST(MirqLibrary, NoReaderCrashesOnATruncatedFile) {
  TempDir dir;
  for (const auto& file : LibraryFiles()) {
    const std::vector<uint8_t> bytes = ReadBytes(file);
    for (size_t cut : CutPoints(bytes.size())) {
      const auto truncated =
          dir.write("cut" + file.extension().string(), std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
      for (const std::string& reader : Readers(truncated, dir)) {
        const ToolRun run = RunTool(dir, reader);
        ASSERT_TRUE(run.status == 0 || run.status == 1) << reader << " of " << file << " cut at " << cut << ": "
                                                        << run.status << " " << run.err;
      }
    }
  }
}

}  // namespace
}  // namespace mirq::test
