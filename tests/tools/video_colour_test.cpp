// Video colour as players take it: BT.709 at HD and above, BT.601 below, limited range, said
// so in the file; a solid colour comes back within two levels when decoded by those tags.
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

TEST(VideoColour, ASolidColourComesBackAsItWentInAndTheFileSaysHow) {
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

}  // namespace
}  // namespace mirq::test
