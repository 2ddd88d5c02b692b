// mirq render into videos, timed by --duration and --fps, and with pictures and videos in the
// effect's live channels.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "gfx/image_codec.h"
#include "tool_run.h"
#include "video/video_decoder.h"
#include "video/video_encoder.h"

namespace mirq::test {
namespace {

struct Decoded {
  int frames = 0, width = 0, height = 0;
  int lowestAlpha = 255, highestAlpha = 0;
  std::string error;
};

Decoded DecodeAll(const std::filesystem::path& file) {
  Decoded d;
  auto decoder = mirq_tool::VideoDecoder::Open(file.string(), d.error);
  if (!decoder) return d;
  d.width = decoder->width(), d.height = decoder->height();
  std::vector<uint8_t> rgba;
  while (decoder->Next(d.width, d.height, rgba, d.error)) {
    ++d.frames;
    for (size_t i = 3; i < rgba.size(); i += 4) {
      d.lowestAlpha = std::min<int>(d.lowestAlpha, rgba[i]);
      d.highestAlpha = std::max<int>(d.highestAlpha, rgba[i]);
    }
  }
  return d;
}

TEST(MirqRenderVideo, EachFormatHoldsTheFramesTheTimingAsks) {
  TempDir dir;
  struct Case {
    std::string out, timing;
    int frames;
  };
  const Case cases[] = {
      {"a.webm", "--duration 1.5 --fps 10", 15},
      {"b.mov", "--duration 0.5", 13},  // 25 frames a second unless told
      {"c.mp4", "--frames 7", 7},
      {"d.MP4", "--duration 2 --fps 4", 8},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(dir, "render " + Quoted(DemoEffect("FlyIn")) + " --size 64x48 " + c.timing + " -o " +
                                         Quoted(dir.path() / c.out));
    ASSERT_EQ(run.status, 0) << c.out << ": " << run.err;
    EXPECT_EQ(run.err, "") << c.out;
    const Decoded d = DecodeAll(dir.path() / c.out);
    EXPECT_EQ(d.error, "") << c.out;
    EXPECT_EQ(d.frames, c.frames) << c.out;
    EXPECT_EQ(d.width, 64) << c.out;
    EXPECT_EQ(d.height, 48) << c.out;
  }
  // With --alpha the clear background is transparent and the picture flying in opaque; without
  // it every pixel is.
  for (const char* out : {"a.webm", "b.mov"}) {
    const std::string name = std::string("alpha_") + out;
    const ToolRun run = RunTool(dir, "render " + Quoted(DemoEffect("FlyIn")) + " --size 64x48 --frames 4 --alpha -o " +
                                         Quoted(dir.path() / name));
    ASSERT_EQ(run.status, 0) << name << ": " << run.err;
    const Decoded d = DecodeAll(dir.path() / name);
    EXPECT_EQ(d.frames, 4) << name;
    EXPECT_LT(d.lowestAlpha, 16) << name;
    EXPECT_GT(d.highestAlpha, 240) << name;
  }
  EXPECT_EQ(DecodeAll(dir.path() / "a.webm").lowestAlpha, 255);

  // A GIF's delay follows --fps: 5 frames a second is 20 hundredths.
  const ToolRun gif = RunTool(dir, "render " + Quoted(DemoEffect("FlyIn")) + " --size 16x12 --duration 1 --fps 5 -o " +
                                       Quoted(dir.path() / "e.gif"));
  ASSERT_EQ(gif.status, 0) << gif.err;
  const std::string bytes = Slurp(dir.path() / "e.gif");
  EXPECT_NE(bytes.find(std::string("\x21\xF9\x04\x04\x14\x00", 6)), std::string::npos) << "no 20/100 s delay";
}

// What a frame shows most of at its middle: 0 red, 1 green, 2 blue.
int Dominant(const gfx::Image& image) {
  std::array<long, 3> sum{};
  for (int y = image.height / 4; y < image.height * 3 / 4; ++y)
    for (int x = image.width / 4; x < image.width * 3 / 4; ++x)
      for (int c = 0; c < 3; ++c) sum[static_cast<size_t>(c)] += image.pixel(x, y)[c];
  return static_cast<int>(std::max_element(sum.begin(), sum.end()) - sum.begin());
}

std::vector<uint8_t> Solid(int width, int height, std::array<uint8_t, 3> rgb) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 255);
  for (size_t i = 0; i < rgba.size(); i += 4) std::copy(rgb.begin(), rgb.end(), rgba.begin() + static_cast<long>(i));
  return rgba;
}

// The demo transitions go from channel 1 (all of the first frame) to channel 2 (all of the
// last); without --channel they show the engine's signal pictures.
TEST(MirqRenderVideo, ChannelsShowThePicturesAndVideosGiven) {
  TempDir dir;
  const std::string red = Quoted(dir.write("red.png", gfx::EncodePng({8, 8, Solid(8, 8, {230, 10, 10})})));
  const std::string blue = Quoted(dir.write("blue.png", gfx::EncodePng({8, 8, Solid(8, 8, {10, 10, 230})})));
  const std::string render = "render " + Quoted(DemoEffect("RippleDissolve")) + " --size 64x48 ";
  auto frame = [&](const std::string& name) {
    std::string error;
    auto image = gfx::DecodeImageFile(dir.path() / name, &error);
    EXPECT_TRUE(image) << name << ": " << error;
    return image ? *image : gfx::Image{};
  };
  ASSERT_EQ(RunTool(dir, render + "--frames 2 --channel 1=" + red + " --channel 2=" + blue + " -o " +
                             Quoted(dir.path() / "p_%d.png"))
                .status,
            0);
  EXPECT_EQ(Dominant(frame("p_0.png")), 0);
  EXPECT_EQ(Dominant(frame("p_1.png")), 2);
  ASSERT_EQ(RunTool(dir, render + "--frames 2 -o " + Quoted(dir.path() / "s_%d.png")).status, 0);
  EXPECT_NE(frame("s_0.png").rgba, frame("p_0.png").rgba);

  // A video of a red, a green and a blue frame in both channels: each output frame shows the
  // video's frame of its number, the last held after the video ends.
  const std::filesystem::path video = dir.path() / "rgb.webm";
  std::string error;
  auto encoder = mirq_tool::VideoEncoder::Open(video.string(), mirq_tool::VideoFormat::kWebm, 32, 32, 25, false, error);
  ASSERT_TRUE(encoder) << error;
  for (std::array<uint8_t, 3> rgb : {std::array<uint8_t, 3>{230, 10, 10}, {10, 230, 10}, {10, 10, 230}})
    ASSERT_EQ(encoder->Add(Solid(32, 32, rgb).data(), 32 * 4), "");
  ASSERT_EQ(encoder->Finish(), "");
  const ToolRun fed = RunTool(dir, render + "--frames 5 --channel 1=" + Quoted(video) + " --channel 2=" + Quoted(video) +
                                       " -o " + Quoted(dir.path() / "v_%d.png"));
  ASSERT_EQ(fed.status, 0) << fed.err;
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Dominant(frame("v_" + std::to_string(k) + ".png")), std::min(k, 2)) << "frame " << k;

  // The same picture in a video output.
  const ToolRun inVideo = RunTool(dir, render + "--frames 3 --channel 1=" + red + " --channel 2=" + red + " -o " +
                                           Quoted(dir.path() / "red.mp4"));
  ASSERT_EQ(inVideo.status, 0) << inVideo.err;
  auto decoder = mirq_tool::VideoDecoder::Open((dir.path() / "red.mp4").string(), error);
  ASSERT_TRUE(decoder) << error;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(decoder->Next(64, 48, rgba, error)) << error;
  EXPECT_EQ(Dominant({64, 48, rgba}), 0);
}

// Writes bytes into a pipe from a thread once a reader has opened it, after a delay; gives up
// once the test is past it.
class PipeWriter {
 public:
  PipeWriter(std::filesystem::path pipe, std::string bytes, std::chrono::seconds delay)
      : thread_([this, pipe, bytes, delay] {
          const auto start = std::chrono::steady_clock::now();
          int fd = -1;
          while (!done_ && (std::chrono::steady_clock::now() - start < delay ||
                            (fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK)) < 0))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          if (fd < 0) return;
          fcntl(fd, F_SETFL, 0);
          [[maybe_unused]] const ssize_t written = write(fd, bytes.data(), bytes.size());
          close(fd);
        }) {}
  ~PipeWriter() {
    done_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// A channel read from a pipe or a device: whole when a program writes it, refused in time when
// none does, and refused when it has no end.
TEST(MirqRenderVideo, ChannelsFromPipesAndDevicesAreReadWithinLimits) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("RippleDissolve")) + " --size 64x48 ";
  const auto red = gfx::EncodePng({8, 8, Solid(8, 8, {230, 10, 10})});
  const std::filesystem::path fed = dir.path() / "fed", silent = dir.path() / "silent";
  ASSERT_EQ(mkfifo(fed.c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(silent.c_str(), 0600), 0);
  {
    PipeWriter writer(fed, std::string(red.begin(), red.end()), std::chrono::seconds(1));
    const ToolRun run = RunTool(dir, render + "--channel 1=" + Quoted(fed) + " --progress 0 -o " + Quoted(dir.path() / "f.png"));
    ASSERT_EQ(run.status, 0) << run.err;
    std::string error;
    auto picture = gfx::DecodeImageFile(dir.path() / "f.png", &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(Dominant(*picture), 0);
  }
  struct Case {
    std::filesystem::path channel;
    std::string said;
  };
  const Case cases[] = {
      {silent, silent.string() + ": nothing came for 5 seconds (no program writes to it?)"},
      {"/dev/zero", "/dev/zero: more than 256 MB; not read"},
  };
  for (const Case& c : cases) {
    // Opens the silent pipe long after the tool should have given up, so a tool that waits for
    // ever ends then.
    PipeWriter late(silent, "", std::chrono::seconds(20));
    const ToolRun run = RunTool(dir, render + "--channel 1=" + Quoted(c.channel) + " -o " + Quoted(dir.path() / "x.png"));
    EXPECT_EQ(run.status, 1) << c.channel;
    EXPECT_EQ(run.err, "mirq: " + c.said + "\n") << c.channel;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.png"));
}

// A PNG with --alpha is clear where nothing is drawn and opaque where the picture is; its
// colour times its alpha is the opaque frame over the black background.
TEST(MirqRenderVideo, AnAlphaPictureIsTheOpaqueFrameWithAClearBackground) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("FlyIn")) + " --size 64x48 --progress 100 -o ";
  ASSERT_EQ(RunTool(dir, render + Quoted(dir.path() / "opaque.png")).status, 0);
  const ToolRun run = RunTool(dir, render + Quoted(dir.path() / "alpha.png") + " --alpha");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string error;
  const auto opaque = gfx::DecodeImageFile(dir.path() / "opaque.png", &error);
  const auto alpha = gfx::DecodeImageFile(dir.path() / "alpha.png", &error);
  ASSERT_TRUE(opaque && alpha) << error;
  size_t clear = 0, solid = 0, far = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      const uint8_t *a = alpha->pixel(x, y), *o = opaque->pixel(x, y);
      clear += a[3] == 0, solid += a[3] == 255;
      for (int c = 0; c < 3; ++c) far += std::abs(a[c] * a[3] / 255 - o[c]) > 3;
    }
  EXPECT_GT(clear, 64u * 48 / 10);
  EXPECT_GT(solid, 64u * 48 / 10);
  EXPECT_EQ(far, 0u);
}

size_t Temporaries(const std::filesystem::path& folder) {
  size_t found = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) found += entry.path().filename().string()[0] == '.';
  return found;
}

TEST(MirqRenderVideo, FilesThatCannotBeReadOrWrittenAreNamed) {
  TempDir dir;
  const std::string broken = dir.write("broken.webm", {'n', 'o', 't', ' ', 'v', 'i', 'd', 'e', 'o'}).string();
  const std::string picture = dir.write("half.png", gfx::EncodePng({8, 8, Solid(8, 8, {1, 2, 3})})).string();
  const std::string old = dir.write("old.webm", {'o', 'l', 'd'}).string();
  const std::string whole = dir.write("whole.png", gfx::EncodePng({8, 8, Solid(8, 8, {1, 2, 3})})).string();
  // A PNG cut short: a picture by its header, with no pixels to read.
  std::filesystem::resize_file(picture, 40);
  const std::string render = "render " + Quoted(DemoEffect("PagePeel")) + " ";
  const std::string x = (dir.path() / "x").string();
  struct Case {
    std::string options, said;
    int status;
  };
  const Case cases[] = {
      {"--channel 1=" + broken + " -o " + x + ".gif", "mirq: cannot open " + broken + ": ", 1},
      {"--channel 2=" + (dir.path() / "none.mov").string() + " -o " + x + ".gif",
       "mirq: cannot open " + (dir.path() / "none.mov").string() + ": No such file or directory\n", 1},
      {"--channel 1=" + picture + " -o " + x + ".gif", "mirq: " + picture + ": ", 1},
      {"-o " + (dir.path() / "none" / "v.webm").string(),
       "mirq: cannot write " + (dir.path() / "none" / "v.webm").string() + ": No such file or directory\n", 1},
      {"--channel 1=" + broken + " -o " + old, "mirq: cannot open " + broken, 1},
      {"--channel 0=" + broken + " -o " + x + ".gif", "mirq: --channel: '0=", 2},
      {"--channel 1=" + whole + " --channel 1=" + broken + " -o " + x + ".gif", "channel 1 is fed twice", 1},
      {"--size 33x24 -o " + x + ".webm", "mirq: a video's frames need an even width and height, not 33x24\n", 2},
      {"--duration 2 --frames 2 -o " + x + ".gif", "excludes", 2},
      {"--fps 10 -o " + x + ".png", "mirq: --fps needs OUT as a pattern", 2},
      {"-o " + x + "_%d.webm", "a video holds every frame; no %d pattern", 2},
      {"--alpha -o " + x + ".mp4", "--alpha needs OUT that keeps alpha", 2},
      {"--alpha -o " + x + ".gif", "--alpha needs OUT that keeps alpha", 2},
      {"--alpha --progress 5 -o " + x + ".jpg", "--alpha needs OUT that keeps alpha", 2},
  };
  for (const Case& c : cases) {
    const ToolRun run =
        RunTool(dir, render + (c.options.find("--size") == std::string::npos ? "--size 32x24 " : "") + c.options);
    EXPECT_EQ(run.status, c.status) << c.options << ": " << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.options << ": " << run.err;
    if (c.status == 1) {
      EXPECT_EQ(run.err.rfind("mirq: ", 0), 0u) << run.err;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
  }
  EXPECT_EQ(Slurp(old), "old");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.gif"));
  EXPECT_EQ(Temporaries(dir.path()), 0u);
}

}  // namespace
}  // namespace mirq::test
