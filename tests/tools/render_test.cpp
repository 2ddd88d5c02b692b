// mirq render and mirq make-object over the generated default library.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <set>

#include "gfx/image_codec.h"
#include "tool_run.h"

namespace mirq::test {
namespace {

// The frames of a GIF as colour indices.
std::vector<std::vector<GifByteType>> GifFrames(const std::filesystem::path& file, int& width, int& height) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(file.c_str(), &error);
  std::vector<std::vector<GifByteType>> frames;
  if (!gif) return frames;
  if (DGifSlurp(gif) == GIF_OK) {
    width = gif->SWidth, height = gif->SHeight;
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& image = gif->SavedImages[i];
      frames.emplace_back(image.RasterBits,
                          image.RasterBits + image.ImageDesc.Width * image.ImageDesc.Height);
    }
  }
  DGifCloseFile(gif, &error);
  return frames;
}

std::optional<gfx::Image> Png(const std::filesystem::path& file) {
  std::string error;
  return gfx::DecodeImageFile(file, &error);
}

TEST(MirqRender, DemoGifsMove) {
  const auto demos = std::filesystem::directory_iterator(DefaultLibrary() / "effect" / "Demo");
  int count = 0;
  for (const auto& demo : demos) {
    TempDir dir;
    ++count;
    const ToolRun run = RunTool(dir, "render " + Quoted(demo.path()) + " --size 64x48 --frames 5 -o " +
                                         Quoted(dir.path() / "demo.gif"));
    ASSERT_EQ(run.status, 0) << demo.path() << ": " << run.err;
    int width = 0, height = 0;
    const auto frames = GifFrames(dir.path() / "demo.gif", width, height);
    ASSERT_EQ(frames.size(), 5u) << demo.path();
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
    EXPECT_GT(std::set(frames.begin(), frames.end()).size(), 1u) << demo.path() << ": every frame the same";
    // Past the fade-in every frame shows something on the background.
    for (size_t k = 1; k < frames.size(); ++k)
      EXPECT_GT(std::set(frames[k].begin(), frames[k].end()).size(), 8u) << demo.path() << " frame " << k;
  }
  EXPECT_GE(count, 3);
}

TEST(MirqRender, WritesFramesOfTheRequestedSize) {
  TempDir dir;
  const std::filesystem::path effect = DefaultLibrary() / "effect" / "Demo" / "SpinningBox.MIRQ";
  ASSERT_EQ(RunTool(dir, "render " + Quoted(effect) + " --size 72x40 --progress 50 -o " + Quoted(dir.path() / "one.png"))
                .status,
            0);
  auto one = Png(dir.path() / "one.png");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->width, 72);
  EXPECT_EQ(one->height, 40);

  const ToolRun numbered =
      RunTool(dir, "render " + Quoted(effect) + " --size 30x20 --frames 3 -o " + Quoted(dir.path() / "f_%03d.png"));
  ASSERT_EQ(numbered.status, 0) << numbered.err;
  for (const char* name : {"f_000.png", "f_001.png", "f_002.png"}) {
    auto frame = Png(dir.path() / name);
    ASSERT_TRUE(frame) << name;
    EXPECT_EQ(frame->width, 30);
    EXPECT_EQ(frame->height, 20);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "f_003.png"));
  // Stderr is no terminal here: no progress bar.
  EXPECT_EQ(numbered.err, "");
}

TEST(MirqRender, RefusesOptionsThatDoNotFit) {
  TempDir dir;
  const std::string effect = Quoted(DefaultLibrary() / "effect" / "Demo" / "FlyIn.MIRQ");
  const std::string out = Quoted(dir.path() / "x.png");
  for (const std::string& args : {"render " + effect, "render " + effect + " --view 4 -o " + out,
                                  "render " + effect + " --size 0x10 -o " + out,
                                  "render " + effect + " --progress 101 -o " + out,
                                  "render " + effect + " --frames 3 -o " + out,
                                  "render " + effect + " --progress 5 -o " + Quoted(dir.path() / "x.gif"),
                                  "render " + effect + " --frames 2 -o " + Quoted(dir.path() / "x_%s.png"),
                                  "render -o " + out}) {
    const ToolRun run = RunTool(dir, args);
    EXPECT_EQ(run.status, 1) << args;
    EXPECT_EQ(run.err.rfind("mirq: ", 0), 0u) << args << ": " << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.png"));
}

TEST(MirqMakeObject, WritesAShapeThatRendersWithAPreview) {
  TempDir dir;
  const ToolRun made = RunTool(dir, "make-object sphere --grid 12x8 --size 2x1x2 --texture images\\\\Basic\\\\Checker.png -o " +
                                        Quoted(dir.path() / "s.ZRO"));
  ASSERT_EQ(made.status, 0) << made.err;
  const ToolRun preview = RunTool(dir, "preview " + Quoted(dir.path() / "s.ZRO") + " -o " + Quoted(dir.path() / "s.png"));
  ASSERT_EQ(preview.status, 0) << preview.err;
  auto picture = Png(dir.path() / "s.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 60);
  // The sphere in the middle, background in the corners.
  const uint8_t *middle = picture->pixel(30, 30), *corner = picture->pixel(0, 0), *other = picture->pixel(59, 59);
  EXPECT_TRUE(middle[0] != corner[0] || middle[1] != corner[1] || middle[2] != corner[2]);
  EXPECT_TRUE(other[0] == corner[0] && other[1] == corner[1] && other[2] == corner[2]);

  for (const std::string& args : {std::string("make-object cone -o x.ZRO"), std::string("make-object box"),
                                  std::string("make-object box --grid 0x3 -o x.ZRO"),
                                  std::string("make-object sphere --grid 2x2 -o x.ZRO"),
                                  std::string("make-object box --size 1x-1 -o x.ZRO"),
                                  std::string("make-object box --size 1x1x1x1 -o x.ZRO")}) {
    const ToolRun run = RunTool(dir, args);
    EXPECT_EQ(run.status, 1) << args;
    EXPECT_EQ(run.err.rfind("mirq: ", 0), 0u) << args << ": " << run.err;
  }
}

}  // namespace
}  // namespace mirq::test
