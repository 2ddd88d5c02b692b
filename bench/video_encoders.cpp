// The tool's video encoders against the ffmpeg program encoding the same frames with the same
// settings: 50 frames of 1920 x 1080 RGBA (ten distinct pictures of moving bars over noise,
// repeated), each format timed alone, the two interleaved over three rounds. "ratio" is the
// tool's median time over ffmpeg's (target: at most 1.1). ffmpeg reads the frames from a pipe
// that a thread fills from memory, as the tool takes them from its renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "video/video_encoder.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kFrames = 50, kPictures = 10, kRounds = 3;
constexpr size_t kFrameBytes = static_cast<size_t>(kWidth) * kHeight * 4;

// Bars that move from picture to picture over a fixed noise: what a codec has to work for.
const std::vector<std::vector<uint8_t>>& Pictures() {
  static const std::vector<std::vector<uint8_t>> pictures = [] {
    std::vector<std::vector<uint8_t>> made(kPictures, std::vector<uint8_t>(kFrameBytes));
    uint32_t seed = 12345;
    for (int k = 0; k < kPictures; ++k) {
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          seed = seed * 1664525u + 1013904223u;
          uint8_t* p = &made[k][(static_cast<size_t>(y) * kWidth + x) * 4];
          const int bar = ((x + k * 24) / 160) % 6;
          p[0] = static_cast<uint8_t>(bar * 40 + (seed >> 28));
          p[1] = static_cast<uint8_t>(y * 255 / kHeight);
          p[2] = static_cast<uint8_t>(255 - bar * 40);
          p[3] = 255;
        }
      }
    }
    return made;
  }();
  return pictures;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double ToolEncode(mirq_tool::VideoFormat format, const std::string& out) {
  const auto start = std::chrono::steady_clock::now();
  std::string error;
  mirq_tool::EncoderOptions options;
  options.frames = kFrames;
  auto video = mirq_tool::VideoEncoder::Open(out, format, kWidth, kHeight, {25}, false, error, options);
  if (!video) return -1;
  for (int k = 0; k < kFrames; ++k)
    if (!video->Add(Pictures()[k % kPictures].data(), kWidth * 4).empty()) return -1;
  if (!video->Finish().empty()) return -1;
  return Seconds(start);
}

double FfmpegEncode(const std::string& settings, const std::string& out) {
  const std::string command = "ffmpeg -loglevel error -y -f rawvideo -pix_fmt rgba -s " + std::to_string(kWidth) +
                              "x" + std::to_string(kHeight) + " -r 25 -i - " + settings +
                              " -colorspace bt709 -color_primaries bt709 -color_trc bt709 -color_range tv -g 25 " +
                              out;
  const auto start = std::chrono::steady_clock::now();
  FILE* pipe = popen(command.c_str(), "w");
  if (!pipe) return -1;
  bool written = true;
  for (int k = 0; k < kFrames && written; ++k)
    written = std::fwrite(Pictures()[k % kPictures].data(), 1, kFrameBytes, pipe) == kFrameBytes;
  const int status = pclose(pipe);
  return written && status == 0 ? Seconds(start) : -1;
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void BM_VideoAgainstFfmpeg(benchmark::State& state, mirq_tool::VideoFormat format, const char* extension,
                           const char* settings) {
  if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0) {
    state.SkipWithError("no ffmpeg program to compare with");
    return;
  }
  Pictures();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mirq_bench_video";
  std::filesystem::create_directories(folder);
  const std::string ours = (folder / (std::string("tool.") + extension)).string();
  const std::string theirs = (folder / (std::string("ffmpeg.") + extension)).string();
  std::vector<double> tool, ffmpeg;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      tool.push_back(ToolEncode(format, ours));
      ffmpeg.push_back(FfmpegEncode(settings, theirs));
    }
  }
  std::filesystem::remove_all(folder);
  if (*std::min_element(tool.begin(), tool.end()) < 0 || *std::min_element(ffmpeg.begin(), ffmpeg.end()) < 0) {
    state.SkipWithError("an encode failed");
    return;
  }
  state.counters["tool_s"] = Median(tool);
  state.counters["ffmpeg_s"] = Median(ffmpeg);
  state.counters["ratio"] = Median(tool) / Median(ffmpeg);
  state.counters["tool_spread_s"] = *std::max_element(tool.begin(), tool.end()) - *std::min_element(tool.begin(), tool.end());
}

BENCHMARK_CAPTURE(BM_VideoAgainstFfmpeg, mov, mirq_tool::VideoFormat::kMov, "mov",
                  "-c:v prores_ks -profile:v standard -pix_fmt yuv422p10le")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_VideoAgainstFfmpeg, webm, mirq_tool::VideoFormat::kWebm, "webm",
                  "-c:v libvpx-vp9 -crf 24 -b:v 0 -deadline good -cpu-used 5 -row-mt 1 -lag-in-frames 25 "
                  "-pix_fmt yuv420p")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_VideoAgainstFfmpeg, mp4, mirq_tool::VideoFormat::kMp4, "mp4",
                  "-c:v libx264 -preset veryfast -crf 20 -pix_fmt yuv420p")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
