// Video files written through FFmpeg decode back, with FFmpeg, to the frames, size and alpha
// that went in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/test_support.h"
#include "video/video_decoder.h"
#include "video/video_encoder.h"

namespace mirq_tool {
namespace {

using ::testing::HasSubstr;

constexpr int kWidth = 64, kHeight = 48, kFrames = 12;

// A red square moving over a half-transparent blue background, the square opaque.
std::vector<uint8_t> Frame(int n) {
  std::vector<uint8_t> rgba(kWidth * kHeight * 4);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = &rgba[(y * kWidth + x) * 4];
      const bool square = x >= n * 4 && x < n * 4 + 16 && y >= 16 && y < 32;
      p[0] = square ? 255 : 0, p[1] = 0, p[2] = square ? 0 : 255, p[3] = square ? 255 : 96;
    }
  return rgba;
}

struct Decoded {
  int frames = 0, width = 0, height = 0;
  int lowestAlpha = 255, highestAlpha = 0;
};

Decoded DecodeAll(const std::string& path) {
  std::string error;
  auto decoder = VideoDecoder::Open(path, error);
  EXPECT_TRUE(decoder) << error;
  Decoded d;
  if (!decoder) return d;
  d.width = decoder->width(), d.height = decoder->height();
  std::vector<uint8_t> rgba;
  while (decoder->Next(kWidth, kHeight, rgba, error)) {
    ++d.frames;
    for (size_t i = 3; i < rgba.size(); i += 4) {
      d.lowestAlpha = std::min<int>(d.lowestAlpha, rgba[i]);
      d.highestAlpha = std::max<int>(d.highestAlpha, rgba[i]);
    }
  }
  EXPECT_EQ(error, "");
  return d;
}

TEST(Video, EachFormatDecodesToItsFramesSizeAndAlpha) {
  struct Case {
    const char* name;
    bool alpha;
  };
  mirq::test::TempDir dir;
  for (const Case c : {Case{"key.webm", true}, Case{"key.mov", true}, Case{"fill.mp4", false}, Case{"fill.webm", false}}) {
    const std::string path = (dir.path() / c.name).string();
    std::string error;
    auto encoder = VideoEncoder::Open(path, *VideoFormatOf(path), kWidth, kHeight, 25, c.alpha, error);
    ASSERT_TRUE(encoder) << c.name << ": " << error;
    for (int n = 0; n < kFrames; ++n) {
      const std::vector<uint8_t> frame = Frame(n);
      ASSERT_EQ(encoder->Add(frame.data(), kWidth * 4), "") << c.name;
    }
    ASSERT_EQ(encoder->Finish(), "") << c.name;
    const Decoded d = DecodeAll(path);
    EXPECT_EQ(d.frames, kFrames) << c.name;
    EXPECT_EQ(d.width, kWidth) << c.name;
    EXPECT_EQ(d.height, kHeight) << c.name;
    if (c.alpha) {
      EXPECT_LT(d.lowestAlpha, 120) << c.name;  // the background's 96, give or take the codec
      EXPECT_GT(d.highestAlpha, 230) << c.name;
    } else {
      EXPECT_EQ(d.lowestAlpha, 255) << c.name;
    }
  }
}

TEST(Video, FormatsFollowTheExtension) {
  EXPECT_EQ(VideoFormatOf("a.WebM"), VideoFormat::kWebm);
  EXPECT_EQ(VideoFormatOf("dir.v/a.mov"), VideoFormat::kMov);
  EXPECT_EQ(VideoFormatOf("a.mp4"), VideoFormat::kMp4);
  EXPECT_EQ(VideoFormatOf("a.avi"), std::nullopt);
  EXPECT_EQ(VideoFormatOf("mp4"), std::nullopt);
}

TEST(Video, WhatCannotBeWrittenOrReadSaysWhy) {
  mirq::test::TempDir dir;
  std::string error;
  EXPECT_FALSE(VideoEncoder::Open((dir.path() / "no/such/a.webm").string(), VideoFormat::kWebm, 64, 48, 25, false, error));
  EXPECT_THAT(error, HasSubstr("no/such/a.webm"));
  EXPECT_FALSE(VideoEncoder::Open((dir.path() / "a.mp4").string(), VideoFormat::kMp4, 64, 48, 25, true, error));
  EXPECT_THAT(error, HasSubstr("no alpha"));
  EXPECT_FALSE(VideoEncoder::Open((dir.path() / "a.webm").string(), VideoFormat::kWebm, 63, 48, 25, false, error));
  EXPECT_THAT(error, HasSubstr("even"));

  EXPECT_FALSE(VideoDecoder::Open((dir.path() / "missing.webm").string(), error));
  EXPECT_THAT(error, HasSubstr("missing.webm"));
  std::ofstream(dir.path() / "notes.mp4") << "not a video at all";
  EXPECT_FALSE(VideoDecoder::Open((dir.path() / "notes.mp4").string(), error));
  EXPECT_THAT(error, HasSubstr("notes.mp4"));
}

}  // namespace
}  // namespace mirq_tool
