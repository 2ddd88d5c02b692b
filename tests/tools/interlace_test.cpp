// mirq render --fields: two fields a frame, each rendered at its own moment and woven, and
// videos and streams that say so.
#include <gtest/gtest.h>

#include <cstdio>

#include "gfx/image_codec.h"
#include "tool_run.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace mirq::test {
namespace {

constexpr int kWidth = 64, kHeight = 36;

std::optional<gfx::Image> Png(const std::filesystem::path& file) {
  std::string error;
  return gfx::DecodeImageFile(file, &error);
}

std::string Row(const gfx::Image& image, int y) {
  const auto start = image.rgba.begin() + static_cast<ptrdiff_t>(y) * image.width * 4;
  return std::string(start, start + image.width * 4);
}

// Three frames are six fields over 0..100 %: 0, 20 | 40, 60 | 80, 100. Each frame's lines of
// its first field are the picture at that field's moment, the others the picture half a frame
// later; the first field is the top one (even lines) for tff, the bottom one for bff.
TEST(MirqFields, EachFieldIsTheRenderAtItsOwnMoment) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("FlyIn")) + " --size " + std::to_string(kWidth) + "x" +
                             std::to_string(kHeight) + " ";
  for (const char* progress : {"0", "20", "40", "60", "80", "100"}) {
    const ToolRun run = RunTool(dir, render + "--progress " + progress + " -o " + Quoted(dir.path() / (std::string(progress) + ".png")));
    ASSERT_EQ(run.status, 0) << run.err;
  }
  const std::vector<std::pair<std::string, std::string>> fields = {{"0", "20"}, {"40", "60"}, {"80", "100"}};
  for (const char* order : {"tff", "bff"}) {
    const ToolRun run = RunTool(dir, render + "--frames 3 --fields " + order + " -o " + Quoted(dir.path() / (std::string(order) + "_%d.png")));
    ASSERT_EQ(run.status, 0) << order << ": " << run.err;
    for (int k = 0; k < 3; ++k) {
      const auto woven = Png(dir.path() / (std::string(order) + "_" + std::to_string(k) + ".png"));
      const auto first = Png(dir.path() / (fields[k].first + ".png")), second = Png(dir.path() / (fields[k].second + ".png"));
      ASSERT_TRUE(woven && first && second) << order << " frame " << k;
      ASSERT_NE(first->rgba, second->rgba) << "the effect stands still between " << fields[k].first << " and "
                                           << fields[k].second;
      const int firstLines = std::string(order) == "tff" ? 0 : 1;
      for (int y = 0; y < kHeight; ++y)
        EXPECT_EQ(Row(*woven, y), Row(y % 2 == firstLines ? *first : *second, y)) << order << " frame " << k << " line " << y;
    }
  }
}

// The field order as a player reads it from the container and the stream.
AVFieldOrder FieldOrderOf(const std::filesystem::path& file) {
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) != 0) return AV_FIELD_UNKNOWN;
  AVFieldOrder order = AV_FIELD_UNKNOWN;
  if (avformat_find_stream_info(format, nullptr) >= 0 && format->nb_streams > 0)
    order = format->streams[0]->codecpar->field_order;
  avformat_close_input(&format);
  return order;
}

// WebM has room for "interlaced" only, not for the order: FFmpeg reads that back as unknown.
TEST(MirqFields, InterlacedVideosAreTaggedWithTheirFieldOrder) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("FlyIn")) + " --frames 4 ";
  const struct {
    const char* fields;
    AVFieldOrder order, inWebm;
  } orders[] = {{"", AV_FIELD_PROGRESSIVE, AV_FIELD_PROGRESSIVE},
                {"--fields tff", AV_FIELD_TT, AV_FIELD_UNKNOWN},
                {"--fields bff", AV_FIELD_BB, AV_FIELD_UNKNOWN}};
  for (const auto& o : orders) {
    for (const std::string extension : {"webm", "mov", "mp4", "y4m"}) {
      const auto out = dir.path() / ("video." + extension);
      const ToolRun run = RunTool(dir, render + "--size 64x48 " + o.fields + " -o " + Quoted(out));
      ASSERT_EQ(run.status, 0) << extension << ": " << run.err;
      EXPECT_EQ(FieldOrderOf(out), extension == "webm" ? o.inWebm : o.order) << o.fields << " " << extension;
    }
  }
  const ToolRun odd = RunTool(dir, render + "--fields tff --size 64x50 -o " + Quoted(dir.path() / "odd.mp4"));
  EXPECT_EQ(odd.status, 2);
  EXPECT_NE(odd.err.find("an interlaced video's fields need an even height"), std::string::npos) << odd.err;
}

}  // namespace
}  // namespace mirq::test
