// Video as players take it: colour BT.709 at HD and above, BT.601 below, limited range, said
// so in the file, frame rates exact, NTSC's included, and coded with the choices asked for.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "gfx/image_codec.h"
#include "tool_run.h"
#include "video/video_decoder.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace mirq::test {
namespace {

struct Tags {
  AVColorSpace space = AVCOL_SPC_UNSPECIFIED;
  AVColorRange range = AVCOL_RANGE_UNSPECIFIED;
};

Tags TagsOf(const std::filesystem::path& file) {
  Tags tags;
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) != 0) return tags;
  if (avformat_find_stream_info(format, nullptr) >= 0 && format->nb_streams > 0) {
    tags.space = format->streams[0]->codecpar->color_space;
    tags.range = format->streams[0]->codecpar->color_range;
  }
  avformat_close_input(&format);
  return tags;
}

TEST(VideoStandards, ASolidColourComesBackAsItWentInAndTheFileSaysHow) {
  constexpr std::array<uint8_t, 3> kColour = {0xC0, 0x30, 0x20};
  TempDir dir;
  const struct {
    int width, height;
    AVColorSpace space;
  } sizes[] = {{1280, 720, AVCOL_SPC_BT709}, {720, 576, AVCOL_SPC_SMPTE170M}};
  for (const auto& size : sizes) {
    gfx::Image solid{size.width, size.height, {}};
    for (int i = 0; i < size.width * size.height; ++i) solid.rgba.insert(solid.rgba.end(), {kColour[0], kColour[1], kColour[2], 255});
    const auto picture = dir.write("solid.png", gfx::EncodePng(solid));
    for (const char* extension : {"webm", "mov", "mp4"}) {
      const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height) + " " + extension;
      const auto out = dir.path() / (std::string("solid.") + extension);
      // The wipe's first frame is channel 1, edge to edge.
      const ToolRun run = RunTool(dir, "render " + Quoted(DemoEffect("WipeRight")) + " --size " +
                                           std::to_string(size.width) + "x" + std::to_string(size.height) +
                                           " --frames 2 --channel 1=" + Quoted(picture) + " -o " + Quoted(out));
      ASSERT_EQ(run.status, 0) << what << ": " << run.err;
      const Tags tags = TagsOf(out);
      EXPECT_EQ(tags.space, size.space) << what;
      EXPECT_EQ(tags.range, AVCOL_RANGE_MPEG) << what;
      std::string error;
      auto decoder = mirq_tool::VideoDecoder::Open(out.string(), error);
      ASSERT_TRUE(decoder) << what << ": " << error;
      std::vector<uint8_t> rgba;
      ASSERT_TRUE(decoder->Next(size.width, size.height, rgba, error)) << what << ": " << error;
      const uint8_t* middle = &rgba[(static_cast<size_t>(size.height / 2) * size.width + size.width / 2) * 4];
      for (int c = 0; c < 3; ++c) EXPECT_LE(std::abs(middle[c] - kColour[c]), 2) << what << " channel " << c;
    }
  }
}

// Broadcast rates as people write them: 29.97 is kept as 30000/1001 in the video's time base,
// so that two seconds are 60 frames and the video lasts two seconds and two thousandths.
TEST(VideoStandards, FrameRatesAreKeptExactAsFractions) {
  TempDir dir;
  const struct {
    const char* given;
    AVRational rate;
    int frames;
  } cases[] = {{"29.97", {30000, 1001}, 60}, {"30000/1001", {30000, 1001}, 60}, {"59.94", {60000, 1001}, 120},
               {"12.5", {25, 2}, 25}, {"25", {25, 1}, 50}};
  for (const auto& c : cases) {
    const auto out = dir.path() / "rate.mp4";
    const ToolRun run = RunTool(dir, "render " + Quoted(DemoEffect("FlyIn")) + " --size 64x36 --duration 2 --fps " +
                                         c.given + " -o " + Quoted(out));
    ASSERT_EQ(run.status, 0) << c.given << ": " << run.err;
    AVFormatContext* format = nullptr;
    ASSERT_EQ(avformat_open_input(&format, out.c_str(), nullptr, nullptr), 0) << c.given;
    ASSERT_GE(avformat_find_stream_info(format, nullptr), 0);
    const AVStream* stream = format->streams[0];
    EXPECT_EQ(av_cmp_q(stream->avg_frame_rate, c.rate), 0)
        << c.given << ": " << stream->avg_frame_rate.num << "/" << stream->avg_frame_rate.den;
    EXPECT_EQ(stream->nb_frames, c.frames) << c.given;
    avformat_close_input(&format);
  }
  for (const char* wrong : {"0", "121", "30000/0", "1/0.5", "abc", "-25"}) {
    const ToolRun run = RunTool(dir, "render " + Quoted(DemoEffect("FlyIn")) + " --frames 2 --fps " + wrong + " -o " +
                                         Quoted(dir.path() / "x.mp4"));
    EXPECT_EQ(run.status, 2) << wrong;
  }
}

AVCodecParameters Parameters(const std::filesystem::path& file) {
  AVCodecParameters parameters{};
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) != 0) return parameters;
  if (avformat_find_stream_info(format, nullptr) >= 0 && format->nb_streams > 0) parameters = *format->streams[0]->codecpar;
  parameters.extradata = nullptr, parameters.extradata_size = 0;  // freed with the format
  avformat_close_input(&format);
  return parameters;
}

// Each ProRes profile is the one its name says, as the file's codec tag tells a player; x264
// writes its settings into the stream, and VP9's quality shows in the size.
TEST(VideoStandards, CodecChoicesAreTheEncodersOwn) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("SpinningBox")) + " --size 64x48 --frames 4 ";
  const struct {
    const char* options;
    uint32_t tag;
  } profiles[] = {{"", MKTAG('a', 'p', 'c', 'n')},
                  {"--prores proxy", MKTAG('a', 'p', 'c', 'o')},
                  {"--prores lt", MKTAG('a', 'p', 'c', 's')},
                  {"--prores 422", MKTAG('a', 'p', 'c', 'n')},
                  {"--prores HQ", MKTAG('a', 'p', 'c', 'h')},
                  {"--prores 4444", MKTAG('a', 'p', '4', 'h')},
                  {"--prores 4444xq", MKTAG('a', 'p', '4', 'x')},
                  {"--alpha", MKTAG('a', 'p', '4', 'h')},
                  {"--alpha --prores 4444xq", MKTAG('a', 'p', '4', 'x')}};
  for (const auto& p : profiles) {
    const auto out = dir.path() / "p.mov";
    const ToolRun run = RunTool(dir, render + p.options + " -o " + Quoted(out));
    ASSERT_EQ(run.status, 0) << p.options << ": " << run.err;
    EXPECT_EQ(Parameters(out).codec_tag, p.tag) << p.options;
  }
  const struct {
    const char* options;
    std::vector<std::string> said;
  } x264[] = {{"", {"crf=20.0", "cabac=1"}}, {"--crf 1 --preset ultrafast", {"crf=1.0", "cabac=0"}},
              {"--crf 51 --preset veryslow", {"crf=51.0", "subme=10"}}};
  for (const auto& x : x264) {
    const auto out = dir.path() / "x.mp4";
    const ToolRun run = RunTool(dir, render + x.options + " -o " + Quoted(out));
    ASSERT_EQ(run.status, 0) << x.options << ": " << run.err;
    const std::string bytes = Slurp(out);
    for (const std::string& setting : x.said) EXPECT_NE(bytes.find(setting), std::string::npos) << x.options << ": " << setting;
  }
  std::vector<uintmax_t> sizes;
  for (const char* crf : {"4", "63"}) {
    const auto out = dir.path() / (std::string("q") + crf + ".webm");
    ASSERT_EQ(RunTool(dir, render + "--crf " + crf + " -o " + Quoted(out)).status, 0) << crf;
    sizes.push_back(std::filesystem::file_size(out));
  }
  EXPECT_GT(sizes[0], sizes[1] * 2);
}

TEST(VideoStandards, CodecChoicesPastTheirLimitsAreRefused) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("SpinningBox")) + " --size 64x48 --frames 2 ";
  const std::string x = (dir.path() / "x").string();
  const struct {
    std::string options, said;
  } cases[] = {
      {"--crf 52 -o " + x + ".mp4", "--crf 52 is past H.264 (.mp4)'s 0..51"},
      {"--crf 64 -o " + x + ".webm", "--crf: '64' is not a whole number 0..63"},
      {"--crf -1 -o " + x + ".webm", "--crf"},
      {"--crf 2.5 -o " + x + ".mp4", "--crf: '2.5' is not a whole number 0..63"},
      {"--crf 20 -o " + x + ".mov", "--crf sets the quality of H.264 (.mp4, 0..51) and VP9 (.webm, 0..63)"},
      {"--crf 20 -o " + x + ".gif", "--crf, --preset and --prores choose a video's coding"},
      {"--preset placebo -o " + x + ".mp4", "--preset: 'placebo' is not one of ultrafast, superfast, veryfast"},
      {"--preset fast -o " + x + ".webm", "--preset chooses x264's speed: it needs an .mp4"},
      {"--prores xq -o " + x + ".mov", "--prores: 'xq' is not one of 422, 4444, 4444xq, hq, lt, proxy"},
      {"--prores hq -o " + x + ".mp4", "--prores chooses the ProRes profile: it needs a .mov"},
      {"--prores lt --alpha -o " + x + ".mov", "--alpha in a .mov needs --prores 4444 or 4444xq"},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunTool(dir, render + c.options);
    EXPECT_EQ(run.status, 2) << c.options;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.options << ": " << run.err;
  }
  for (const char* extension : {".mp4", ".webm", ".mov", ".gif"}) EXPECT_FALSE(std::filesystem::exists(x + extension));
}

}  // namespace
}  // namespace mirq::test
