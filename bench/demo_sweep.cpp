// Every demo effect of the default library rendered at every whole progress at 1920 x 1080 and
// read back, as `mirq render` does: the median and the worst frame of each effect, their ratio
// and the progress of the worst. An untimed pass first links every program and lets the
// rasteriser compile its shaders. Each frame counts at its fastest of three passes: on a shared
// machine a frame is only ever slowed by others, so the worst frame is the effect's own.
// Each effect runs with 4 samples a pixel (the default) and with 1 (samples:1).
// LP_NUM_THREADS=2 shows a two-core machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "mirq/mirq.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kPasses = 3;

void DemoSweep(benchmark::State& state, const std::string& effectPath) {
  CMirqInf* engine = getMirq();
  MirqSetApplicationFolder(std::filesystem::path(MIRQ_BENCH_LIBRARY).wstring().c_str());
  engine->SetPixel(kWidth, kHeight);
  engine->SetSamples(static_cast<int>(state.range(0)));
  const std::wstring path = std::filesystem::path(effectPath).wstring();
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK || engine->LoadEffect(path.c_str()) != S_OK) {
    state.SkipWithError("no GL device, or the effect does not load");
    return;
  }
  engine->SetRenderEffect(engine->GetEffectNums() - 1);
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
  std::vector<double> milliseconds(101);
  for (int progress = 0; progress <= 100; ++progress) engine->Render(0, progress, 0);
  for (auto _ : state) {
    std::fill(milliseconds.begin(), milliseconds.end(), std::numeric_limits<double>::infinity());
    for (int pass = 0; pass < kPasses; ++pass)
      for (int progress = 0; progress <= 100; ++progress) {
        const auto start = std::chrono::steady_clock::now();
        engine->Render(0, progress, 0);
        engine->ReadFrame(frame.data(), kWidth * 4);
        const double taken = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        milliseconds[static_cast<size_t>(progress)] = std::min(milliseconds[static_cast<size_t>(progress)], taken);
        benchmark::DoNotOptimize(frame.data());
      }
  }
  const auto worst = std::max_element(milliseconds.begin(), milliseconds.end());
  state.counters["worst_progress"] = static_cast<double>(worst - milliseconds.begin());
  state.counters["worst_ms"] = *worst;
  std::sort(milliseconds.begin(), milliseconds.end());
  const double median = milliseconds[milliseconds.size() / 2];
  state.counters["median_ms"] = median;
  state.counters["worst_over_median"] = milliseconds.back() / median;
  engine->DeleteMirq();
  engine->SetPixel(640, 480);
  engine->SetSamples(4);
}

// One benchmark per effect file found under effect/Demo, in name order.
[[maybe_unused]] const bool kRegistered = [] {
  std::vector<std::string> effects;
  const std::filesystem::path demos = std::filesystem::path(MIRQ_BENCH_LIBRARY) / "effect" / "Demo";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(demos, error))
    if (entry.path().extension() == ".MIRQ") effects.push_back(entry.path().string());
  std::sort(effects.begin(), effects.end());
  for (const std::string& effect : effects)
    benchmark::RegisterBenchmark(("DemoSweep/" + std::filesystem::path(effect).stem().string()).c_str(), DemoSweep, effect)
        ->ArgName("samples")
        ->Arg(4)
        ->Arg(1)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  return true;
}();

}  // namespace
