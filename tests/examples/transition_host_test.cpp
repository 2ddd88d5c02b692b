// The host example plays two videos through a transition into a video file, and a video or
// an effect it cannot use fails naming it, leaving no output behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "video/video_decoder.h"
#include "video/video_encoder.h"

namespace {

using ::testing::HasSubstr;

constexpr int kWidth = 384, kHeight = 216;

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// A solid-colour video of a few frames.
void WriteVideo(const std::filesystem::path& path, uint8_t r, uint8_t g, uint8_t b, int frames) {
  std::string error;
  auto video = mirq_tool::VideoEncoder::Open(path.string(), *mirq_tool::VideoFormatOf(path.string()), 64, 48, 25,
                                             false, error);
  ASSERT_TRUE(video) << error;
  std::vector<uint8_t> rgba(64 * 48 * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = 255;
  for (int n = 0; n < frames; ++n) ASSERT_EQ(video->Add(rgba.data(), 64 * 4), "");
  ASSERT_EQ(video->Finish(), "");
}

class TransitionHost : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteVideo(dir.path() / "red.mp4", 230, 20, 20, 4);
    WriteVideo(dir.path() / "blue.mp4", 20, 20, 230, 9);
  }
  // The exit status; what the host said is in err.
  int Run(const std::string& effect, const std::filesystem::path& first, const std::filesystem::path& second,
          const std::filesystem::path& out, int frames) {
    const std::filesystem::path said = dir.path() / "stderr";
    const std::string command = Quoted(MIRQ_TRANSITION_HOST) + " " + Quoted(MIRQ_DEFAULT_LIBRARY) + " '" + effect +
                                "' " + Quoted(first) + " " + Quoted(second) + " " + Quoted(out) + " " +
                                std::to_string(frames) + " 2>" + Quoted(said);
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(said).rdbuf();
    err = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  mirq::test::TempDir dir;
  std::string err;
};

struct Centre {
  int r, g, b;
};

TEST_F(TransitionHost, WritesTheTransitionFromTheFirstVideoToTheSecond) {
  const std::filesystem::path out = dir.path() / "peel.webm";
  // More frames than the first video has: it holds its last one.
  ASSERT_EQ(Run("effect\\Demo\\PagePeel.MIRQ", dir.path() / "red.mp4", dir.path() / "blue.mp4", out, 6), 0) << err;
  std::string error;
  auto video = mirq_tool::VideoDecoder::Open(out.string(), error);
  ASSERT_TRUE(video) << error;
  EXPECT_EQ(video->width(), kWidth);
  EXPECT_EQ(video->height(), kHeight);
  std::vector<Centre> centres;
  std::vector<uint8_t> rgba;
  while (video->Next(kWidth, kHeight, rgba, error)) {
    const uint8_t* p = &rgba[(kHeight / 2 * kWidth + kWidth / 2) * 4];
    centres.push_back({p[0], p[1], p[2]});
  }
  EXPECT_EQ(error, "");
  ASSERT_EQ(centres.size(), 6u);
  EXPECT_GT(centres.front().r, 150);
  EXPECT_LT(centres.front().b, 80);
  EXPECT_GT(centres.back().b, 150);
  EXPECT_LT(centres.back().r, 80);
}

TEST_F(TransitionHost, FailsNamingWhatItCannotUse) {
  struct Case {
    const char* what;
    std::string effect;
    std::filesystem::path first;
    std::string named;
  };
  std::ofstream(dir.path() / "broken.mp4") << "not a video";
  const Case cases[] = {
      {"a missing video", "effect\\Demo\\PagePeel.MIRQ", dir.path() / "missing.mp4", "missing.mp4"},
      {"a file that is no video", "effect\\Demo\\PagePeel.MIRQ", dir.path() / "broken.mp4", "broken.mp4"},
      {"a missing effect", "effect\\Demo\\Nothing.MIRQ", dir.path() / "red.mp4", "Nothing.MIRQ"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path out = dir.path() / "out.mp4";
    EXPECT_EQ(Run(c.effect, c.first, dir.path() / "blue.mp4", out, 3), 1) << c.what;
    EXPECT_THAT(err, HasSubstr(c.named)) << c.what;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.what;
  }
}

}  // namespace
