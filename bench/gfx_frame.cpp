// One offscreen frame at 1920 x 1080: clear, present (resolve) and read back as RGBA8.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/device.h"

namespace {

void BM_ClearPresentReadBack(benchmark::State& state) {
  const bool multisample = state.range(0) != 0;
  std::string error;
  auto device = mirq::gfx::Device::Create({.width = 1920, .height = 1080, .noMultisample = !multisample}, &error);
  if (!device) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<uint8_t> frame(static_cast<size_t>(1920) * 1080 * 4);
  uint32_t colour = 0xFF000000;
  for (auto _ : state) {
    device->Clear({.argb = colour++});
    device->Present(0, nullptr);
    device->ReadFrame(frame.data(), 1920 * 4, nullptr);
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["samples"] = device->samples();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(frame.size()));
}
BENCHMARK(BM_ClearPresentReadBack)->Arg(1)->Arg(0)->ArgName("msaa")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
