// mirq render with several encoder threads: the same files as with one, in order, and a write
// that fails stops the render with the first failure, its file and the system's reason.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gfx/image_codec.h"
#include "tool_run.h"

namespace mirq::test {
namespace {

std::string FrameName(int k) {
  char name[16];
  std::snprintf(name, sizeof name, "f_%02d.png", k);
  return name;
}

// Eleven frames are at 0, 10, ... 100 %, so frame k is what --progress 10k renders.
TEST(MirqRenderThreads, SeveralEncodersWriteTheFilesOfOne) {
  const std::string render = "render " + Quoted(DemoEffect("SpinningBox")) + " --size 96x64 ";
  TempDir dir;
  std::vector<std::string> reference;
  for (const char* threads : {"1", "3", "8"}) {
    const std::filesystem::path folder = dir.path() / threads;
    std::filesystem::create_directory(folder);
    for (const char* out : {"f_%02d.png", "f_%02d.jpg", "all.gif"}) {
      const ToolRun run =
          RunTool(dir, render + "--frames 11 --threads " + threads + " -o " + Quoted(folder / out));
      ASSERT_EQ(run.status, 0) << threads << " " << out << ": " << run.err;
    }
    std::vector<std::string> files;
    for (int k = 0; k < 11; ++k) {
      files.push_back(Slurp(folder / FrameName(k)));
      files.push_back(Slurp(folder / FrameName(k).replace(5, 3, "jpg")));
    }
    files.push_back(Slurp(folder / "all.gif"));
    if (reference.empty()) reference = files;
    for (size_t i = 0; i < files.size(); ++i)
      EXPECT_TRUE(files[i] == reference[i]) << threads << " threads: file " << i << " differs from one thread's";
  }
  for (int k : {0, 4, 10}) {
    const ToolRun still = RunTool(dir, render + "--progress " + std::to_string(k * 10) + " -o " + Quoted(dir.path() / "still.png"));
    ASSERT_EQ(still.status, 0) << still.err;
    std::string error;
    const auto frame = gfx::DecodeImageFile(dir.path() / "8" / FrameName(k), &error);
    const auto expected = gfx::DecodeImageFile(dir.path() / "still.png", &error);
    ASSERT_TRUE(frame && expected) << error;
    EXPECT_TRUE(frame->rgba == expected->rgba) << "frame " << k << " is not the frame at " << k * 10 << " %";
  }
}

size_t Temporaries(const std::filesystem::path& folder) {
  size_t found = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) found += entry.path().filename().string()[0] == '.';
  return found;
}

TEST(MirqRenderThreads, AFailedWriteStopsWithTheFirstFailure) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("FlyIn")) + " --size 64x48 --frames 30 --threads 4 -o ";
  // Folders where frames 3 and 6 go: frame 3's is the failure, and nothing after it is written.
  std::filesystem::create_directories(dir.path() / "in_the_way" / "f_03.png");
  std::filesystem::create_directories(dir.path() / "in_the_way" / "f_06.png");
  dir.write("a_file", {'x'});
  const std::filesystem::path gif = dir.write("big.gif", {'o', 'l', 'd'});
  struct Case {
    std::string out, failed, reason;
    size_t framesLeft;  // complete frames before the failure
  };
  const Case cases[] = {
      {"in_the_way/f_%02d.png", "in_the_way/f_03.png", "Is a directory", 3},
      {"a_file/f_%02d.png", "a_file/f_00.png", "Not a directory", 0},
      {"none/all.gif", "none/all.gif", "No such file or directory", 0},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(dir, render + Quoted(dir.path() / c.out));
    EXPECT_EQ(run.status, 1) << c.out;
    EXPECT_EQ(run.err, "mirq: cannot write " + (dir.path() / c.failed).string() + ": " + c.reason + "\n") << c.out;
  }
  size_t frames = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "in_the_way"))
    frames += entry.is_regular_file();
  EXPECT_EQ(frames, 3u) << "frames 0..2 only";
  EXPECT_EQ(Temporaries(dir.path() / "in_the_way"), 0u);

  // A GIF that outgrows the file size limit fails part way; the older file stays as it was. An
  // ignored signal stays ignored through exec, so the limit is a write error, not a death.
  const std::string limited = "trap '' XFSZ; ulimit -f 40; exec " + Quoted(MIRQ_TOOL) + " " + render + Quoted(gif) +
                              " 2>" + Quoted(dir.path() / "err");
  const int status = std::system(("/bin/sh -c \"" + limited + "\"").c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(Slurp(dir.path() / "err"), "mirq: cannot write " + gif.string() + ": File too large\n");
  EXPECT_EQ(Slurp(gif), "old");
  EXPECT_EQ(Temporaries(dir.path()), 0u);
}

}  // namespace
}  // namespace mirq::test
