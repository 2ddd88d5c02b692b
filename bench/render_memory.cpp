// Peak memory of `mirq render` at 3840 x 2160 into each output, for 3 frames and for 12: the
// tool runs as a child and its peak resident memory (getrusage of the child) is the counter
// peak_rss_MiB; frame_MiB is one frame's RGBA for comparison. The tool keeps three frames in
// flight at this size whatever the count; more frames cost only what an encoder looks ahead
// (VP9 up to 25 frames, H.264 its own). A line of its own renders 100 frames of CameraMove
// to an MP4 at 1920 x 1080, judged against 400 MiB (over_target).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kWidth = 3840, kHeight = 2160;
constexpr double kMp4TargetMiB = 400;

struct Output {
  const char* name;
  const char* out;
  bool alpha;
};

constexpr Output kOutputs[] = {
    {"webm", "x.webm", false}, {"webm_alpha", "x.webm", true}, {"mov", "x.mov", false}, {"mov_alpha", "x.mov", true},
    {"mp4", "x.mp4", false},   {"gif", "x.gif", false},        {"png", "x_%03d.png", false},
};

// The tool's peak resident memory in KB, or -1 when it failed.
long RenderPeak(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, MIRQ_TOOL, nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

std::filesystem::path Folder() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("mirq-bench-memory-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

void BM_RenderPeakMemory(benchmark::State& state) {
  const Output& output = kOutputs[state.range(0)];
  const int frames = static_cast<int>(state.range(1));
  const std::filesystem::path folder = Folder();
  std::vector<std::string> args = {MIRQ_TOOL, "--quiet", "render", MIRQ_DEFAULT_LIBRARY "/effect/Demo/SpinningBox.MIRQ",
                                   "--size", std::to_string(kWidth) + "x" + std::to_string(kHeight), "--frames",
                                   std::to_string(frames), "-o", (folder / output.out).string()};
  if (output.alpha) args.emplace_back("--alpha");
  long peak = 0;
  for (auto _ : state) peak = RenderPeak(args);
  std::filesystem::remove_all(folder);
  if (peak < 0) return state.SkipWithError("mirq render failed");
  state.SetLabel(std::string(output.name) + ", " + std::to_string(frames) + " frames");
  state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024;
  state.counters["frame_MiB"] = kWidth * kHeight * 4.0 / (1 << 20);
}

void Outputs(benchmark::internal::Benchmark* bench) {
  for (int64_t i = 0; i < static_cast<int64_t>(std::size(kOutputs)); ++i)
    for (int64_t frames : {3, 12}) bench->Args({i, frames});
}

BENCHMARK(BM_RenderPeakMemory)->Apply(Outputs)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Mp4PeakMemoryAt1080p(benchmark::State& state) {
  const std::filesystem::path folder = Folder();
  long peak = 0;
  for (auto _ : state)
    peak = RenderPeak({MIRQ_TOOL, "--quiet", "render", MIRQ_DEFAULT_LIBRARY "/effect/Demo/CameraMove.MIRQ", "--size",
                       "1920x1080", "--frames", "100", "-o", (folder / "x.mp4").string()});
  std::filesystem::remove_all(folder);
  if (peak < 0) return state.SkipWithError("mirq render failed");
  state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024;
  state.counters["over_target"] = static_cast<double>(peak) / 1024 / kMp4TargetMiB;
}

BENCHMARK(BM_Mp4PeakMemoryAt1080p)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
