// mirq render --range: frames A..B of a whole render, the same pictures under the same
// numbers, so that machines can share a long render.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "gfx/image_codec.h"
#include "tool_run.h"
#include "video/video_encoder.h"

namespace mirq::test {
namespace {

std::string FrameName(int k) {
  char name[32];
  std::snprintf(name, sizeof name, "f_%02d.png", k);
  return name;
}

// A video whose every frame is a colour of its own, so that a channel showing the wrong
// frame shows.
std::filesystem::path ColourVideo(const TempDir& dir, int frames) {
  const std::filesystem::path video = dir.path() / "colours.webm";
  std::string error;
  auto encoder = mirq_tool::VideoEncoder::Open(video.string(), mirq_tool::VideoFormat::kWebm, 32, 32, 25, false, error);
  if (!encoder) return {};
  for (int k = 0; k < frames; ++k) {
    std::vector<uint8_t> rgba(32 * 32 * 4, 255);
    for (size_t i = 0; i < rgba.size(); i += 4)
      rgba[i] = static_cast<uint8_t>(20 * k), rgba[i + 1] = static_cast<uint8_t>(240 - 20 * k), rgba[i + 2] = 128;
    if (!encoder->Add(rgba.data(), 32 * 4).empty()) return {};
  }
  return encoder->Finish().empty() ? video : std::filesystem::path();
}

// Two machines' ranges make the whole render, frame for frame and name for name, a channel's
// video included; by --duration as by --frames.
TEST(MirqFrameRange, RangesMakeTheWholeRenderUnderItsNumbers) {
  TempDir dir;
  const std::filesystem::path video = ColourVideo(dir, 12);
  ASSERT_FALSE(video.empty());
  const std::string render =
      "render " + Quoted(DemoEffect("WipeRight")) + " --size 48x28 --channel 1=" + Quoted(video) + " ";
  for (const std::string timing : {"--frames 12", "--duration 0.48 --fps 25"}) {
    const std::filesystem::path whole = dir.path() / "whole", parts = dir.path() / "parts";
    std::filesystem::remove_all(whole), std::filesystem::remove_all(parts);
    std::filesystem::create_directories(whole), std::filesystem::create_directories(parts);
    ASSERT_EQ(RunTool(dir, render + timing + " -o " + Quoted(whole / "f_%02d.png")).status, 0) << timing;
    for (const char* range : {"0..4", "5..10", "11..11"}) {
      const ToolRun run = RunTool(dir, render + timing + " --range " + range + " -o " + Quoted(parts / "f_%02d.png"));
      ASSERT_EQ(run.status, 0) << timing << " " << range << ": " << run.err;
    }
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(parts)) files += entry.is_regular_file();
    EXPECT_EQ(files, 12u) << timing;
    for (int k = 0; k < 12; ++k) {
      std::string error;
      const auto a = gfx::DecodeImageFile(whole / FrameName(k), &error), b = gfx::DecodeImageFile(parts / FrameName(k), &error);
      ASSERT_TRUE(a && b) << timing << " frame " << k;
      EXPECT_EQ(a->rgba, b->rgba) << timing << " frame " << k;
    }
  }
}

// A range into one stream holds just those frames, byte for byte as the whole stream has them.
TEST(MirqFrameRange, ARangeStreamHoldsThoseFramesOfTheWholeOne) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("FlyIn")) + " --size 32x18 --frames 9 --format y4m -o - ";
  const ToolRun whole = RunTool(dir, render), part = RunTool(dir, render + "--range 3..5");
  ASSERT_EQ(whole.status, 0) << whole.err;
  ASSERT_EQ(part.status, 0) << part.err;
  const size_t header = whole.out.find('\n') + 1, frame = 6 + 32 * 18 * 3;
  ASSERT_EQ(whole.out.size(), header + 9 * frame);
  EXPECT_EQ(part.out, whole.out.substr(0, header) + whole.out.substr(header + 3 * frame, 3 * frame));
}

TEST(MirqFrameRange, ARangeOutsideTheRenderIsRefused) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("FlyIn")) + " --size 16x12 ";
  const std::string frames = " -o " + Quoted(dir.path() / "f_%d.png");
  const struct {
    std::string options, said;
  } cases[] = {
      {"--frames 12 --range 10..12" + frames, "--range 10..12 passes the render's last frame, 11 (of 12 frames from 0)"},
      {"--duration 1 --fps 10 --range 0..10" + frames, "passes the render's last frame, 9"},
      {"--frames 12 --range 5..3" + frames, "--range: '5..3' is not frames A..B"},
      {"--frames 12 --range 3" + frames, "--range: '3' is not frames A..B"},
      {"--frames 12 --range -1..3" + frames, "is not frames A..B"},
      {"--range 0..0 -o " + Quoted(dir.path() / "one.png"), "--range needs OUT as a pattern"},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunTool(dir, render + c.options);
    EXPECT_EQ(run.status, 2) << c.options;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.options << ": " << run.err;
  }
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files += entry.path().extension() == ".png";
  EXPECT_EQ(files, 0u);
}

}  // namespace
}  // namespace mirq::test
