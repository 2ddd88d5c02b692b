// The arithmetic of track values: a key between two others is (1 - t) * upper + t * lower with
// a float weight t. Each value type rounds as files made by earlier versions expect, so keys
// interpolated here match theirs bit for bit.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "mirq/MirqMath.h"
#include "mirq/MirqRecords.h"

namespace mirq {

// Floats are weighed without intermediate rounding and rounded once.
inline float Interpolate(float upper, float lower, float t) {
  return static_cast<float>((1.0 - static_cast<double>(t)) * upper + static_cast<double>(t) * lower);
}

namespace detail {
// Component-wise: each product rounded to float, then the sum.
inline float Weigh(float upper, float lower, float upperWeight, float t) {
  float a = upperWeight * upper;
  float b = t * lower;
  return a + b;
}

// A channel weighed and truncated toward zero. A NaN weight (a NaN progress) gives 0 instead
// of an undefined conversion.
inline uint32_t WeighChannel(uint32_t channel, float weight) {
  double product = static_cast<double>(channel) * static_cast<double>(weight);
  return product > 0 ? static_cast<uint32_t>(product) : 0u;
}
}  // namespace detail

inline D3DXVECTOR2 Interpolate(const D3DXVECTOR2& upper, const D3DXVECTOR2& lower, float t) {
  float w = 1.0f - t;
  return {detail::Weigh(upper.x, lower.x, w, t), detail::Weigh(upper.y, lower.y, w, t)};
}

inline D3DXVECTOR3 Interpolate(const D3DXVECTOR3& upper, const D3DXVECTOR3& lower, float t) {
  float w = 1.0f - t;
  return {detail::Weigh(upper.x, lower.x, w, t), detail::Weigh(upper.y, lower.y, w, t),
          detail::Weigh(upper.z, lower.z, w, t)};
}

inline _CutOutDataParams Interpolate(const _CutOutDataParams& upper, const _CutOutDataParams& lower, float t) {
  float w = 1.0f - t;
  return {detail::Weigh(upper.top, lower.top, w, t), detail::Weigh(upper.bottom, lower.bottom, w, t),
          detail::Weigh(upper.left, lower.left, w, t), detail::Weigh(upper.right, lower.right, w, t)};
}

inline _TransformDataParams Interpolate(const _TransformDataParams& upper, const _TransformDataParams& lower,
                                        float t) {
  _TransformDataParams out;
  out.position = Interpolate(upper.position, lower.position, t);
  out.rotation = Interpolate(upper.rotation, lower.rotation, t);
  out.scale = Interpolate(upper.scale, lower.scale, t);
  out.reserved = 0;
  return out;
}

// Unsigned 32-bit sums, so halfway between 255 and 0 is 127.
inline _ColorDataParams Interpolate(const _ColorDataParams& upper, const _ColorDataParams& lower, float t) {
  float w = 1.0f - t;
  return {detail::WeighChannel(upper.red, w) + detail::WeighChannel(lower.red, t),
          detail::WeighChannel(upper.green, w) + detail::WeighChannel(lower.green, t),
          detail::WeighChannel(upper.blue, w) + detail::WeighChannel(lower.blue, t)};
}

// A value a track can hold: interpolable, and stored in track records as its raw bytes, which
// is its fields in order with no padding.
template <typename T>
concept TrackValue = std::is_trivially_copyable_v<T> && requires(const T& v, float t) {
  { Interpolate(v, v, t) } -> std::same_as<T>;
};

static_assert(sizeof(D3DXVECTOR2) == 8 && sizeof(D3DXVECTOR3) == 12);

}  // namespace mirq
