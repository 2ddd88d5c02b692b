// GetValue finds neighbours by ordered lookup; this checks it against the plain walk over all
// keys, on key sets an editor cannot make (keys off the axis, missing end keys) and on
// progress values off 0..1, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <random>

#include "anim/frame_core.h"
#include "support/track_bytes.h"

namespace mirq {
namespace {

// The evaluation as a walk over every key in ascending order.
template <typename T>
long WalkValue(const std::map<int, T>& keys, float progress, T& out) {
  float x = progress * 100.0f;
  if (x == std::trunc(x) && x >= -2147483648.0f && x < 2147483648.0f) {
    auto hit = keys.find(static_cast<int>(x));
    if (hit != keys.end()) {
      out = hit->second;
      return 0;
    }
  }
  if (!keys.contains(0) || !keys.contains(100)) return E_FAIL;
  if (x < 0) x = 0;
  if (x > 100) x = 100;
  int lower = 0, upper = 100;
  for (const auto& key : keys) {
    float k = static_cast<float>(key.first);
    if (k < x && k > static_cast<float>(lower)) lower = key.first;
    if (k > x && k < static_cast<float>(upper)) upper = key.first;
  }
  float t = (static_cast<float>(upper) - x) / (static_cast<float>(upper) - static_cast<float>(lower));
  out = Interpolate(keys.at(upper), keys.at(lower), t);
  return 0;
}

template <typename T>
T RandomValue(std::mt19937& rng);
template <>
float RandomValue(std::mt19937& rng) { return std::uniform_real_distribution<float>(-1000, 1000)(rng); }
template <>
_ColorDataParams RandomValue(std::mt19937& rng) {
  std::uniform_int_distribution<uint32_t> channel(0, 300);
  return {channel(rng), channel(rng), channel(rng)};
}
template <>
_TransformDataParams RandomValue(std::mt19937& rng) {
  _TransformDataParams t;
  for (D3DXVECTOR3* part : {&t.position, &t.rotation, &t.scale})
    *part = {RandomValue<float>(rng), RandomValue<float>(rng), RandomValue<float>(rng)};
  return t;
}

float RandomProgress(std::mt19937& rng) {
  static const float special[] = {0.0f,  -0.0f, 1.0f, -1.0f, 1e30f, -1e30f, std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                                  1e-9f, 0.9999999f};
  switch (rng() % 4) {
    case 0: return special[rng() % std::size(special)];
    case 1: return static_cast<float>(static_cast<int>(rng() % 301) - 100) / 100.0f;  // frames, on and off the axis
    default: return std::uniform_real_distribution<float>(-0.5f, 1.5f)(rng);
  }
}

template <typename T>
class FastLookup : public ::testing::Test {};

using LookupTypes = ::testing::Types<float, _ColorDataParams, _TransformDataParams>;
TYPED_TEST_SUITE(FastLookup, LookupTypes);

TYPED_TEST(FastLookup, MatchesTheWalkOverAllKeysBitForBit) {
  std::mt19937 rng(20240611);
  for (int set = 0; set < 400; ++set) {
    std::vector<std::pair<int, TypeParam>> keys;
    if (rng() % 5 != 0) keys.push_back({0, RandomValue<TypeParam>(rng)});
    if (rng() % 5 != 0) keys.push_back({100, RandomValue<TypeParam>(rng)});
    size_t inner = rng() % 3 == 0 ? rng() % 101 : rng() % 8;
    for (size_t i = 0; i < inner; ++i)
      keys.push_back({static_cast<int>(rng() % 201) - 50, RandomValue<TypeParam>(rng)});
    CFrameCore<TypeParam> track = test::TrackWithKeys(keys);
    for (int probe = 0; probe < 100; ++probe) {
      float progress = RandomProgress(rng);
      TypeParam fast = RandomValue<TypeParam>(rng), walked = fast;
      long fastStatus = track.GetValue(progress, fast);
      const std::map<int, TypeParam> ordered(track.GetKeys().begin(), track.GetKeys().end());
      long walkStatus = WalkValue(ordered, progress, walked);
      ASSERT_EQ(fastStatus, walkStatus) << "set " << set << " progress " << progress;
      ASSERT_EQ(std::memcmp(&fast, &walked, sizeof(TypeParam)), 0) << "set " << set << " progress " << progress;
    }
  }
}

}  // namespace
}  // namespace mirq
