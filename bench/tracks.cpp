// Track evaluation runs for every track of every node on every frame; its cost should stay
// flat as paths gain keys.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "anim/frame_core.h"

namespace {

template <typename T>
CFrameCore<T> EvenlyKeyed(int keys, const T& a, const T& b) {
  CFrameCore<T> track(a);
  track.CreatePath();
  track.SetValue(b, 100);
  for (int i = 1; i < keys - 1; ++i) track.SetValue(i % 2 ? b : a, i * 100 / (keys - 1));
  return track;
}

// Progress values off the keys, in an order the branch predictor cannot learn.
std::vector<float> Progresses() {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> progress(0.0f, 1.0f);
  std::vector<float> values(1024);
  for (float& v : values) v = progress(rng);
  return values;
}

template <typename T>
void Evaluate(benchmark::State& state, const T& a, const T& b) {
  CFrameCore<T> track = EvenlyKeyed(static_cast<int>(state.range(0)), a, b);
  std::vector<float> progress = Progresses();
  size_t i = 0;
  T out{};
  for (auto _ : state) {
    track.GetValue(progress[i++ & 1023], out);
    benchmark::DoNotOptimize(out);
  }
}

void GetValueFloat(benchmark::State& state) { Evaluate(state, 0.0f, 10.0f); }

void GetValueTransform(benchmark::State& state) {
  _TransformDataParams a, b;
  b.position = {10, 5, -2};
  b.rotation = {1, 2, 3};
  b.scale = {2, 2, 2};
  Evaluate(state, a, b);
}

void GetValueColor(benchmark::State& state) { Evaluate(state, _ColorDataParams{0, 0, 0}, _ColorDataParams{255, 128, 64}); }

}  // namespace

BENCHMARK(GetValueFloat)->Arg(2)->Arg(11)->Arg(101);
BENCHMARK(GetValueTransform)->Arg(2)->Arg(11)->Arg(101);
BENCHMARK(GetValueColor)->Arg(2)->Arg(11)->Arg(101);
