// mirq render as a stream of frames: YUV4MPEG2 and raw RGBA to standard output or a pipe, read
// as they come by FFmpeg's libraries, and --format in place of the extension.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "gfx/image_codec.h"
#include "tool_run.h"
#include "video/video_decoder.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace mirq::test {
namespace {

// The tool with its standard output on a pipe this process reads; its errors go to a file.
struct PipedTool {
  FILE* pipe = nullptr;
  explicit PipedTool(const std::string& args, const std::filesystem::path& err) {
    pipe = popen((Quoted(MIRQ_TOOL) + " " + args + " 2>" + Quoted(err)).c_str(), "r");
  }
  // "pipe:N": how FFmpeg's libraries name a pipe already open.
  std::string url() const { return "pipe:" + std::to_string(fileno(pipe)); }
  int Close() {
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

std::optional<gfx::Image> Png(const std::filesystem::path& file) {
  std::string error;
  return gfx::DecodeImageFile(file, &error);
}

std::string FrameName(const char* pattern, int k) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, k);
  return name;
}

// The stream's header as FFmpeg reads it from the pipe, interlacing included, with every frame.
TEST(MirqFrameStream, AY4mStreamOnAPipeIsWhatFfmpegsLibrariesRead) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("FlyIn")) + " --size 64x36 --frames 6 --fps 30000/1001 ";
  const struct {
    const char* fields;
    AVFieldOrder order;
  } cases[] = {{"", AV_FIELD_PROGRESSIVE}, {"--fields tff", AV_FIELD_TT}, {"--fields bff", AV_FIELD_BB}};
  for (const auto& c : cases) {
    PipedTool tool(render + c.fields + " --format y4m -o -", dir.path() / "err");
    ASSERT_TRUE(tool.pipe);
    AVFormatContext* format = nullptr;
    ASSERT_EQ(avformat_open_input(&format, tool.url().c_str(), nullptr, nullptr), 0) << c.fields;
    ASSERT_GE(avformat_find_stream_info(format, nullptr), 0) << c.fields;
    EXPECT_STREQ(format->iformat->name, "yuv4mpegpipe");
    const AVStream* stream = format->streams[0];
    EXPECT_EQ(stream->codecpar->codec_id, AV_CODEC_ID_RAWVIDEO);
    EXPECT_EQ(stream->codecpar->format, AV_PIX_FMT_YUV444P);
    EXPECT_EQ(stream->codecpar->width, 64);
    EXPECT_EQ(stream->codecpar->height, 36);
    EXPECT_EQ(stream->codecpar->field_order, c.order) << c.fields;
    EXPECT_EQ(stream->codecpar->color_range, AVCOL_RANGE_MPEG);
    EXPECT_EQ(av_cmp_q(stream->avg_frame_rate, AVRational{30000, 1001}), 0)
        << stream->avg_frame_rate.num << "/" << stream->avg_frame_rate.den;
    AVPacket* packet = av_packet_alloc();
    int frames = 0;
    while (av_read_frame(format, packet) >= 0) {
      EXPECT_EQ(packet->size, 64 * 36 * 3);
      ++frames;
      av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    EXPECT_EQ(frames, 6) << c.fields;
    EXPECT_EQ(tool.Close(), 0) << Slurp(dir.path() / "err");
  }
}

// Decoded from the pipe, each frame is the picture the numbered render gives, within the
// rounding of 8-bit YUV.
TEST(MirqFrameStream, AY4mStreamDecodesToTheRenderedPictures) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("SpinningBox")) + " --size 64x36 --frames 4 ";
  ASSERT_EQ(RunTool(dir, render + "-o " + Quoted(dir.path() / "f_%d.png")).status, 0);
  PipedTool tool(render + "--format y4m -o -", dir.path() / "err");
  ASSERT_TRUE(tool.pipe);
  std::string error;
  auto decoder = mirq_tool::VideoDecoder::Open(tool.url(), error);
  ASSERT_TRUE(decoder) << error;
  std::vector<uint8_t> rgba;
  int k = 0;
  for (; decoder->Next(64, 36, rgba, error); ++k) {
    const auto picture = Png(dir.path() / FrameName("f_%d.png", k));
    ASSERT_TRUE(picture) << k;
    int worst = 0;
    for (size_t i = 0; i < rgba.size(); ++i)
      if (i % 4 != 3) worst = std::max(worst, std::abs(rgba[i] - picture->rgba[i]));
    EXPECT_LE(worst, 3) << "frame " << k;
  }
  EXPECT_EQ(error, "");
  EXPECT_EQ(k, 4);
  EXPECT_EQ(tool.Close(), 0);
}

// Raw frames are the rendered pictures byte for byte: opaque, or with the PNG's straight alpha.
TEST(MirqFrameStream, RawRgbaFramesAreTheRenderedPictures) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("FlyIn")) + " --size 16x12 --frames 3 ";
  for (const std::string alpha : {"", "--alpha "}) {
    ASSERT_EQ(RunTool(dir, render + alpha + "-o " + Quoted(dir.path() / "f_%d.png")).status, 0);
    const ToolRun run = RunTool(dir, render + alpha + "--format rgba -o -");
    ASSERT_EQ(run.status, 0) << run.err;
    constexpr size_t kFrameBytes = 16 * 12 * 4;
    ASSERT_EQ(run.out.size(), 3 * kFrameBytes) << alpha;
    for (int k = 0; k < 3; ++k) {
      const auto picture = Png(dir.path() / FrameName("f_%d.png", k));
      ASSERT_TRUE(picture);
      EXPECT_EQ(run.out.substr(k * kFrameBytes, kFrameBytes), std::string(picture->rgba.begin(), picture->rgba.end()))
          << alpha << "frame " << k;
    }
  }
}

// Reads a little of a named pipe, then closes it while the tool still writes.
std::thread ReadALittle(const std::filesystem::path& fifo) {
  return std::thread([fifo] {
    const int fd = open(fifo.c_str(), O_RDONLY);
    if (fd < 0) return;
    char bytes[4096];
    for (size_t got = 0; got < 100000;) {
      const ssize_t n = read(fd, bytes, sizeof bytes);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    close(fd);
  });
}

// A reader that goes away ends the render at once: status 1 and one line saying why, no death
// by signal, on standard output or a named pipe alike.
TEST(MirqFrameStream, AReaderThatStopsEndsTheRenderWithTheReason) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("FlyIn")) + " --size 320x180 --frames 1000 --format y4m ";
  {
    const std::filesystem::path err = dir.path() / "err", status = dir.path() / "status";
    FILE* pipe = popen((Quoted(MIRQ_TOOL) + " " + render + "-o - 2>" + Quoted(err) + "; echo $? >" + Quoted(status)).c_str(),
                       "r");
    ASSERT_TRUE(pipe);
    char bytes[4096];
    ASSERT_EQ(std::fread(bytes, 1, sizeof bytes, pipe), sizeof bytes);
    pclose(pipe);
    EXPECT_EQ(Slurp(status), "1\n");
    EXPECT_EQ(Slurp(err), "mirq: cannot write standard output: Broken pipe\n");
  }
  const std::filesystem::path fifo = dir.path() / "frames.y4m";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::thread reader = ReadALittle(fifo);
  const ToolRun run = RunTool(dir, render + "-o " + Quoted(fifo));
  reader.join();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "mirq: cannot write " + fifo.string() + ": Broken pipe\n");
}

// --format decides whatever the name says, for standard output as for files.
TEST(MirqFrameStream, FormatTakesThePlaceOfTheExtension) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("SpinningBox")) + " --size 16x12 ";
  struct Case {
    std::string options, out, file, magic;
    size_t at;  // where the magic is
  };
  const Case cases[] = {
      {"--format png", "still.dat", "still.dat", "\x89PNG", 0},
      {"--format JPG --progress 20", "-", "", "\xFF\xD8\xFF", 0},
      {"--format jpg --frames 2", "f_%d.dat", "f_1.dat", "\xFF\xD8\xFF", 0},
      {"--format gif --frames 2", "-", "", "GIF89a", 0},
      {"--format y4m --frames 2", "frames.png", "frames.png", "YUV4MPEG2 W16 H12 F25:1 Ip A1:1 C444", 0},
      {"--format webm --frames 2", "video.bin", "video.bin", "\x1A\x45\xDF\xA3", 0},
      {"--format mp4 --frames 2", "-", "", "ftyp", 4},
      {"--format mov --frames 2", "-", "", "ftypqt", 4},
  };
  for (const Case& c : cases) {
    const std::string out = c.out == "-" ? "-" : Quoted(dir.path() / c.out);
    const ToolRun run = RunTool(dir, render + c.options + " -o " + out);
    ASSERT_EQ(run.status, 0) << c.options << ": " << run.err;
    const std::string bytes = c.file.empty() ? run.out : Slurp(dir.path() / c.file);
    EXPECT_EQ(bytes.substr(c.at, c.magic.size()), c.magic) << c.options;
  }
  const ToolRun unknown = RunTool(dir, render + "--format avi -o -");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("--format: 'avi' is not one of gif, jpg, mov, mp4, png, rgba, webm, y4m"), std::string::npos)
      << unknown.err;
  const ToolRun pattern = RunTool(dir, render + "--format y4m --frames 2 -o " + Quoted(dir.path() / "s_%d.y4m"));
  EXPECT_EQ(pattern.status, 2);
  EXPECT_NE(pattern.err.find("a stream holds every frame; no %d pattern"), std::string::npos) << pattern.err;
  const ToolRun alpha = RunTool(dir, render + "--format y4m --frames 2 --alpha -o -");
  EXPECT_EQ(alpha.status, 2);
  EXPECT_NE(alpha.err.find("--alpha needs OUT that keeps alpha"), std::string::npos) << alpha.err;
}

}  // namespace
}  // namespace mirq::test
