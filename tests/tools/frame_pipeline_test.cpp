// The frame pipeline with a writer that records what reaches each stage, encoders finishing
// out of order on purpose; and the PNG encoder's files, which must decode to what was encoded.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <mutex>
#include <thread>

#include "gfx/image_codec.h"
#include "output/frame_pipeline.h"

namespace mirq::test {
namespace {

using mirq_tool::Encoded;
using mirq_tool::Picture;
using mirq_tool::PipelineShape;

// Frame k is a picture whose first byte is k; encoding copies it after a pause that makes
// later frames finish first. Failures are planted at chosen frames and stages.
class RecordingWriter : public mirq_tool::FrameWriter {
 public:
  int failEncodeAt = -1, failWriteAt = -1;
  std::vector<int> written;
  int encodes = 0;
  bool finished = false;

  std::string Encode(int k, Picture& frame, Encoded& encoded) override {
    std::this_thread::sleep_for(std::chrono::milliseconds((7 - k % 4) * 2));
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      ++encodes;
    }
    if (k == failEncodeAt) return "encode " + std::to_string(k);
    encoded.bytes.assign(frame.rgba.begin(), frame.rgba.begin() + 4);
    return {};
  }
  std::string Write(int k, const Picture&, const Encoded& encoded) override {
    if (k == failWriteAt) return "write " + std::to_string(k);
    EXPECT_EQ(encoded.bytes[0], k % 256) << "frame " << k << " carries another frame's bytes";
    written.push_back(k);
    return {};
  }
  std::string Finish() override {
    finished = true;
    return {};
  }

 private:
  std::mutex mutex_;
};

TEST(FramePipeline, WritesEveryFrameInOrderWhateverTheEncoders) {
  for (int encoders : {1, 2, 5, 16}) {
    const PipelineShape shape{40, 4, 2, encoders};
    RecordingWriter writer;
    std::vector<int> told;
    const std::string error = RunFramePipeline(
        shape,
        [](int k, Picture& frame) {
          frame.rgba[0] = static_cast<uint8_t>(k);
          return std::string();
        },
        writer, [&](int k) { told.push_back(k); });
    EXPECT_EQ(error, "") << encoders;
    std::vector<int> all(40);
    for (int k = 0; k < 40; ++k) all[static_cast<size_t>(k)] = k;
    EXPECT_EQ(writer.written, all) << encoders << " encoders";
    EXPECT_EQ(told, all) << encoders << " encoders";
    EXPECT_TRUE(writer.finished);
    EXPECT_LE(mirq_tool::RingFrames(shape), 8);
  }
}

// The earliest frame's failure is reported, nothing after it is written, the output is not
// finished, and the renderer stops soon after: never more than the ring ahead.
TEST(FramePipeline, StopsAtTheEarliestFailure) {
  struct Case {
    int renderFails, encodeFails, writeFails;
    std::string reason;
    int written;
  };
  const Case cases[] = {
      {-1, -1, 6, "write 6", 6},
      {-1, 9, -1, "encode 9", 9},
      {-1, 12, 4, "write 4", 4},
      {5, -1, -1, "render 5", 5},
      {11, -1, 3, "write 3", 3},
      {-1, 0, -1, "encode 0", 0},
  };
  for (const Case& c : cases) {
    const PipelineShape shape{200, 8, 8, 4};
    RecordingWriter writer;
    writer.failEncodeAt = c.encodeFails, writer.failWriteAt = c.writeFails;
    int renders = 0;
    const std::string error = RunFramePipeline(
        shape,
        [&](int k, Picture& frame) {
          ++renders;
          frame.rgba[0] = static_cast<uint8_t>(k);
          return k == c.renderFails ? "render " + std::to_string(k) : std::string();
        },
        writer, nullptr);
    EXPECT_EQ(error, c.reason);
    EXPECT_EQ(writer.written.size(), static_cast<size_t>(c.written)) << c.reason;
    EXPECT_FALSE(writer.finished) << c.reason;
    const int firstFailure = std::min({c.renderFails < 0 ? 200 : c.renderFails, c.encodeFails < 0 ? 200 : c.encodeFails,
                                       c.writeFails < 0 ? 200 : c.writeFails});
    EXPECT_LE(renders, firstFailure + mirq_tool::RingFrames(shape) + 1) << c.reason;
    EXPECT_LE(writer.encodes, renders) << c.reason;
  }
}

TEST(PngOutput, DecodesToThePixelsEncoded) {
  for (auto [width, height] : {std::pair{1, 1}, std::pair{37, 5}, std::pair{256, 130}}) {
    Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    uint32_t seed = 12345;
    for (size_t i = 0; i < picture.rgba.size(); ++i) {
      seed = seed * 1103515245 + 12345;
      // Runs of one colour beside noise, and alpha of every value.
      picture.rgba[i] = (i / 4) % 50 < 25 ? static_cast<uint8_t>(i % 4 * 60) : static_cast<uint8_t>(seed >> 16);
    }
    std::vector<uint8_t> bytes = {1, 2, 3};  // what the buffer held before goes
    ASSERT_TRUE(mirq_tool::EncodePng(picture, bytes));
    std::string error;
    const auto decoded = gfx::DecodeImage(bytes.data(), bytes.size(), &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width, width);
    EXPECT_EQ(decoded->height, height);
    EXPECT_TRUE(decoded->rgba == picture.rgba) << width << "x" << height;
  }
}

TEST(PngOutput, StraightAlphaDividesTheColourByItsAlpha) {
  struct Case {
    std::array<uint8_t, 4> premultiplied, straight;
  };
  const Case cases[] = {
      {{128, 64, 0, 128}, {255, 128, 0, 128}},  {{10, 20, 30, 255}, {10, 20, 30, 255}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}},             {{9, 9, 9, 0}, {0, 0, 0, 0}},  // no colour without cover
      {{1, 0, 1, 2}, {128, 0, 128, 2}},         {{200, 100, 50, 100}, {255, 255, 128, 100}},  // clamped
  };
  for (const Case& c : cases) {
    const Picture picture{1, 1, std::vector<uint8_t>(c.premultiplied.begin(), c.premultiplied.end())};
    std::vector<uint8_t> straight;
    mirq_tool::StraightAlpha(picture, straight);
    EXPECT_EQ(straight, std::vector<uint8_t>(c.straight.begin(), c.straight.end()))
        << int(c.premultiplied[0]) << "," << int(c.premultiplied[1]) << "," << int(c.premultiplied[2]) << ","
        << int(c.premultiplied[3]);
  }
}

}  // namespace
}  // namespace mirq::test
