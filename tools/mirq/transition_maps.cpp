#include "transition_maps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <numeric>

namespace mirq_tool {
namespace {

// Maps have the shape of the frames they wipe, 16:9, so that a circle stays round, and more
// than half the texels of a 1080p frame across; filtering between texels does the rest.
constexpr int kWidth = 1024, kHeight = 576;
constexpr float kAspect = static_cast<float>(kWidth) / kHeight;

// A map of the value (0..1) at each pixel centre, in coordinates 0..1 from the top left.
GreyMap Map(const std::function<float(float, float)>& value) {
  GreyMap map{kWidth, kHeight, std::vector<uint16_t>(static_cast<size_t>(kWidth * kHeight))};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float v = std::clamp(value((x + 0.5f) / kWidth, (y + 0.5f) / kHeight), 0.0f, 1.0f);
      map.values[static_cast<size_t>(y * kWidth + x)] = static_cast<uint16_t>(std::lround(v * 65535));
    }
  }
  return map;
}

// A hash of a lattice point to 0..1.
float Lattice(int x, int y, int octave) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(octave) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Value noise of a few octaves, smoothly interpolated between lattice points.
float SmoothNoise(float u, float v) {
  float sum = 0, weight = 0, amplitude = 1;
  for (int octave = 0, cells = 4; octave < 4; ++octave, cells *= 2, amplitude *= 0.5f) {
    const float x = u * kAspect * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    auto fade = [](float t) { return t * t * (3 - 2 * t); };
    const float fx = fade(x - static_cast<float>(x0)), fy = fade(y - static_cast<float>(y0));
    const float top = Lattice(x0, y0, octave) * (1 - fx) + Lattice(x0 + 1, y0, octave) * fx;
    const float bottom = Lattice(x0, y0 + 1, octave) * (1 - fx) + Lattice(x0 + 1, y0 + 1, octave) * fx;
    sum += amplitude * (top * (1 - fy) + bottom * fy);
    weight += amplitude;
  }
  return sum / weight;
}

// Noise piles up in the middle values; each pixel takes its rank instead, so the wipe takes as
// many pixels at every step.
void Equalise(GreyMap& map) {
  std::vector<uint32_t> order(map.values.size());
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return map.values[a] < map.values[b]; });
  for (size_t rank = 0; rank < order.size(); ++rank)
    map.values[order[rank]] = static_cast<uint16_t>(rank * 65536 / order.size());
}

}  // namespace

std::vector<NamedMap> TransitionMaps() {
  constexpr float kPi = std::numbers::pi_v<float>;
  std::vector<NamedMap> maps = {
      {"WipeRight.png", Map([](float u, float) { return u; })},
      {"WipeLeft.png", Map([](float u, float) { return 1 - u; })},
      {"WipeDown.png", Map([](float, float v) { return v; })},
      {"WipeUp.png", Map([](float, float v) { return 1 - v; })},
      // Distances and angles are measured on the screen, where a unit across is kAspect wide.
      {"Iris.png", Map([](float u, float v) {
         return std::hypot((u - 0.5f) * kAspect, v - 0.5f) / std::hypot(0.5f * kAspect, 0.5f);
       })},
      // From twelve o'clock, clockwise on screen (v grows downwards).
      {"Clock.png", Map([=](float u, float v) {
         const float angle = std::atan2((u - 0.5f) * kAspect, 0.5f - v);
         return (angle < 0 ? angle + 2 * kPi : angle) / (2 * kPi);
       })},
      {"Diamond.png", Map([](float u, float v) {
         return (std::abs(u - 0.5f) * kAspect + std::abs(v - 0.5f)) / (0.5f * kAspect + 0.5f);
       })},
      {"Blinds.png", Map([](float, float v) { return v * 8 - std::floor(v * 8); })},
      {"Noise.png", Map(SmoothNoise)},
  };
  Equalise(maps.back().map);
  return maps;
}

}  // namespace mirq_tool
