// A wipe as `mirq render` draws it against the ffmpeg program's xfade filter doing the same wipe:
// WipeRight between two 1920 x 1080 pictures (a test card and colour bars), 100 frames written
// as numbered PNGs by both, whole processes. Start-up is set aside: each side also runs for one
// frame, and a frame costs (time of 100 - time of 1) / 99. "ratio" is the tool's frame over
// xfade's (target: at most 1.5), medians of three interleaved rounds. Run it as is for the whole
// machine, and with LP_NUM_THREADS=2 under `taskset -c 0,1` for two cores.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kFrames = 100, kRounds = 3;

// Seconds the program took, or -1 when it failed.
double Run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

double Tool(const std::filesystem::path& folder, int frames) {
  return Run({MIRQ_TOOL, "--quiet", "--library", MIRQ_DEFAULT_LIBRARY, "render", "effect/Demo/WipeRight.MIRQ",
              "--size", "1920x1080", "--frames", std::to_string(frames), "--channel",
              "1=" + (folder / "first.png").string(), "--channel", "2=" + (folder / "second.png").string(), "-o",
              (folder / "tool_%03d.png").string()});
}

double Xfade(const std::filesystem::path& folder, int frames) {
  const std::string seconds = std::to_string(frames / 25.0);
  return Run({"ffmpeg", "-loglevel", "error", "-y", "-loop", "1", "-framerate", "25", "-t", seconds, "-i",
              (folder / "first.png").string(), "-loop", "1", "-framerate", "25", "-t", seconds, "-i",
              (folder / "second.png").string(), "-filter_complex",
              "[0][1]xfade=transition=wiperight:duration=" + seconds + ":offset=0,format=rgba", "-frames:v",
              std::to_string(frames), (folder / "xfade_%03d.png").string()});
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void BM_WipeAgainstXfade(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("mirq-bench-xfade-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const bool pictures =
      Run({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=1920x1080", "-frames:v", "1",
           (folder / "first.png").string()}) >= 0 &&
      Run({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "smptehdbars=s=1920x1080", "-frames:v", "1",
           (folder / "second.png").string()}) >= 0;
  if (!pictures) {
    std::filesystem::remove_all(folder);
    return state.SkipWithError("no ffmpeg program to compare with");
  }
  std::vector<double> tool, xfade;
  bool failed = false;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const double toolAll = Tool(folder, kFrames), toolOne = Tool(folder, 1);
      const double xfadeAll = Xfade(folder, kFrames), xfadeOne = Xfade(folder, 1);
      failed = failed || toolAll < 0 || toolOne < 0 || xfadeAll < 0 || xfadeOne < 0;
      tool.push_back((toolAll - toolOne) / (kFrames - 1));
      xfade.push_back((xfadeAll - xfadeOne) / (kFrames - 1));
    }
  }
  std::filesystem::remove_all(folder);
  if (failed) return state.SkipWithError("a render failed");
  state.counters["tool_ms"] = Median(tool) * 1000;
  state.counters["xfade_ms"] = Median(xfade) * 1000;
  state.counters["ratio"] = Median(tool) / Median(xfade);
  state.counters["ratio_spread"] = (*std::max_element(tool.begin(), tool.end()) - *std::min_element(tool.begin(), tool.end())) /
                                   Median(xfade);
}

BENCHMARK(BM_WipeAgainstXfade)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
