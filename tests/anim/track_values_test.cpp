#include "anim/track_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "anim/frame_core.h"

namespace mirq {
namespace {

template <typename T>
CFrameCore<T> EndKeys(const T& atZero, const T& atHundred) {
  CFrameCore<T> track(atZero);
  EXPECT_EQ(track.CreatePath(), 0);
  EXPECT_EQ(track.SetValue(atHundred, 100), 0);
  return track;
}

template <typename T>
T At(const CFrameCore<T>& track, float progress) {
  T out{};
  EXPECT_EQ(track.GetValue(progress, out), 0);
  return out;
}

void ExpectColor(const _ColorDataParams& c, uint32_t r, uint32_t g, uint32_t b) {
  EXPECT_EQ(c.red, r);
  EXPECT_EQ(c.green, g);
  EXPECT_EQ(c.blue, b);
}

TEST(ColorTrack, ChannelProductsAreTruncatedBeforeTheyAreAdded) {
  auto track = EndKeys<_ColorDataParams>({255, 255, 255}, {0, 0, 0});
  ExpectColor(At(track, 0.5f), 127, 127, 127);
  ExpectColor(At(track, 0.25f), 191, 191, 191);
}

TEST(ColorTrack, CreateFrameStoresTheTruncatedValue) {
  auto track = EndKeys<_ColorDataParams>({0, 0, 0}, {100, 200, 255});
  ASSERT_EQ(track.CreateFrame(50), 0);
  ExpectColor(track.GetKeys().at(50), 50, 100, 127);
}

TEST(ColorTrack, ANaNProgressGivesZeroChannels) {
  auto track = EndKeys<_ColorDataParams>({10, 20, 30}, {40, 50, 60});
  ExpectColor(At(track, std::numeric_limits<float>::quiet_NaN()), 0, 0, 0);
}

TEST(TransformTrack, InterpolatesEveryPartAndZeroesTheReservedWord) {
  _TransformDataParams start, end;
  end.position = {10, 0, 0};
  end.scale = {3, 3, 3};
  end.reserved = 77;
  start.reserved = 77;
  auto track = EndKeys(start, end);
  _TransformDataParams mid = At(track, 0.5f);
  EXPECT_EQ(mid.position, D3DXVECTOR3(5, 0, 0));
  EXPECT_EQ(mid.rotation, D3DXVECTOR3(0, 0, 0));
  EXPECT_EQ(mid.scale, D3DXVECTOR3(2, 2, 2));
  EXPECT_EQ(mid.reserved, 0u);
}

TEST(TransformTrack, DefaultIsTheIdentityTransform) {
  _TransformDataParams t;
  EXPECT_EQ(t.position, D3DXVECTOR3(0, 0, 0));
  EXPECT_EQ(t.rotation, D3DXVECTOR3(0, 0, 0));
  EXPECT_EQ(t.scale, D3DXVECTOR3(1, 1, 1));
  EXPECT_EQ(t.reserved, 0u);
}

TEST(CutOutTrack, InterpolatesEachEdge) {
  auto track = EndKeys<_CutOutDataParams>({0, 10, 20, 30}, {100, 30, 20, 10});
  _CutOutDataParams c = At(track, 0.25f);
  EXPECT_EQ(c.top, 25.0f);
  EXPECT_EQ(c.bottom, 15.0f);
  EXPECT_EQ(c.left, 20.0f);
  EXPECT_EQ(c.right, 25.0f);
}

// Key 53 between these ends is where the two rounding rules part: a float is rounded once,
// a vector component after each product and again after the sum.
constexpr float kAtZero = 0x1.6c5bf8p+2f;
constexpr float kAtHundred = 0x1.46edfep+2f;

TEST(Rounding, FloatsRoundOnceAndVectorComponentsRoundEachStep) {
  auto scalar = EndKeys(kAtZero, kAtHundred);
  ASSERT_EQ(scalar.CreateFrame(53), 0);
  EXPECT_EQ(scalar.GetKeys().at(53), 0x1.588586p+2f);

  auto plane = EndKeys(D3DXVECTOR2(kAtZero, 0), D3DXVECTOR2(kAtHundred, 0));
  ASSERT_EQ(plane.CreateFrame(53), 0);
  EXPECT_EQ(plane.GetKeys().at(53).x, 0x1.588584p+2f);

  auto space = EndKeys(D3DXVECTOR3(0, 0, kAtZero), D3DXVECTOR3(0, 0, kAtHundred));
  ASSERT_EQ(space.CreateFrame(53), 0);
  EXPECT_EQ(space.GetKeys().at(53).z, 0x1.588584p+2f);
}

TEST(Interpolate, WeightZeroAndOneGiveTheEndValues) {
  EXPECT_EQ(Interpolate(2.0f, 5.0f, 0.0f), 2.0f);
  EXPECT_EQ(Interpolate(2.0f, 5.0f, 1.0f), 5.0f);
  _ColorDataParams hi{255, 7, 0}, lo{1, 2, 3};
  ExpectColor(Interpolate(hi, lo, 0.0f), 255, 7, 0);
  ExpectColor(Interpolate(hi, lo, 1.0f), 1, 2, 3);
}

}  // namespace
}  // namespace mirq
