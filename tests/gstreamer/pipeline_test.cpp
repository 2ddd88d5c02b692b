// The elements in whole pipelines: found by gst-inspect-1.0 on GST_PLUGIN_PATH, run by
// gst-launch-1.0 and the Python example into files FFmpeg decodes, and two of them side by
// side in one process.
#include <gst/app/gstappsink.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "gst_fixture.h"
#include "video/video_decoder.h"

namespace mirq_gst::test {
namespace {

namespace fs = std::filesystem;

// Test pictures of GStreamer's own at the test size: videotestsrc with a pattern.
std::string Source(const std::string& pattern, int frames) {
  return "videotestsrc pattern=" + pattern + " num-buffers=" + std::to_string(frames) + " ! " + CapsOf(kWidth, kHeight);
}

// Every frame each appsink of a pipeline takes, in the order the sinks are named.
std::vector<std::vector<Picture>> FramesOf(const std::string& description, const std::vector<std::string>& sinks) {
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
  EXPECT_NE(pipeline, nullptr) << (error ? error->message : "");
  if (!pipeline) return {};
  std::vector<std::vector<Picture>> frames(sinks.size());
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  for (size_t i = 0; i < sinks.size(); ++i) {
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), sinks[i].c_str());
    while (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 10 * GST_SECOND)) {
      frames[i].push_back(PictureOf(gst_sample_get_buffer(sample), gst_sample_get_caps(sample)));
      gst_sample_unref(sample);
    }
    gst_object_unref(sink);
  }
  GstBus* bus = gst_element_get_bus(pipeline);
  GstMessage* end = gst_bus_timed_pop_filtered(bus, 10 * GST_SECOND,
                                               static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  EXPECT_TRUE(end && GST_MESSAGE_TYPE(end) == GST_MESSAGE_EOS) << description;
  if (end) gst_message_unref(end);
  gst_object_unref(bus);
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  return frames;
}

std::string Transition(const std::string& name, const std::string& effect, float progress) {
  return "mirqtransition name=" + name + " library=" + DefaultLibrary() + " effect=" + Demo(effect) +
         " progress=" + std::to_string(progress) + " ! appsink name=" + name + "_out sync=false ";
}

// Each transition draws the same frames beside another one as alone: each has its engine.
TEST(Pipelines, TwoElementsDrawAsEachDoesAlone) {
  const std::string first = Source("smpte", 3), second = Source("colors", 3);
  const std::string wipe = Transition("wipe", "WipeRight", 50), peel = Transition("peel", "PagePeel", 40);
  const auto wipeAlone = FramesOf(wipe + first + " ! wipe.sink_0 " + second + " ! wipe.sink_1", {"wipe_out"});
  const auto peelAlone = FramesOf(peel + first + " ! peel.sink_0 " + second + " ! peel.sink_1", {"peel_out"});
  const auto together = FramesOf(wipe + peel + first + " ! tee name=a " + second + " ! tee name=b " +
                                     "a. ! queue ! wipe.sink_0 b. ! queue ! wipe.sink_1 "
                                     "a. ! queue ! peel.sink_0 b. ! queue ! peel.sink_1",
                                 {"wipe_out", "peel_out"});
  ASSERT_EQ(wipeAlone.size(), 1u);
  ASSERT_EQ(peelAlone.size(), 1u);
  ASSERT_EQ(together.size(), 2u);
  ASSERT_EQ(together[0].size(), 3u);
  ASSERT_EQ(together[1].size(), 3u);
  ASSERT_EQ(wipeAlone[0].size(), 3u);
  ASSERT_EQ(peelAlone[0].size(), 3u);
  for (size_t n = 0; n < 3; ++n) {
    EXPECT_GE(Psnr(together[0][n], wipeAlone[0][n]), 40.0) << "wipe frame " << n;
    EXPECT_GE(Psnr(together[1][n], peelAlone[0][n]), 40.0) << "peel frame " << n;
  }
  EXPECT_LT(Psnr(together[0][0], together[1][0]), 30.0) << "the two drew one effect";
}

// Without a library the element takes the one the build wrote beside its plugin.
TEST(Pipelines, AnElementWithoutALibraryUsesTheBuildsOwn) {
  g_unsetenv("MIRQ_APP_DIR");
  const auto frames = FramesOf("mirqtransition name=t effect=" + Demo("WipeRight") + " ! appsink name=out " +
                                   Source("smpte", 2) + " ! t.sink_0 " + Source("colors", 2) + " ! t.sink_1",
                               {"out"});
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].size(), 2u);
}

#ifndef MIRQ_SANITIZED
// GStreamer's own programs are not sanitized and cannot load a sanitized plugin.

struct Command {
  int status;
  std::string output;  // standard output and error
};

Command RunCommand(const std::string& command) {
  const std::string environment = "GST_PLUGIN_PATH=" MIRQ_GST_PLUGIN_DIR " GST_REGISTRY=" MIRQ_GST_REGISTRY " ";
  FILE* pipe = popen((environment + command + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, "cannot run " + command};
  std::string output;
  std::array<char, 4096> chunk;
  while (size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), n);
  return {pclose(pipe), output};
}

// The decoded frames of a video file, at the test size.
std::vector<Picture> Decoded(const fs::path& file) {
  std::string error;
  std::unique_ptr<mirq_tool::VideoDecoder> decoder = mirq_tool::VideoDecoder::Open(file.string(), error);
  EXPECT_NE(decoder, nullptr) << error;
  std::vector<Picture> frames;
  Picture frame{kWidth, kHeight, {}};
  while (decoder && decoder->Next(kWidth, kHeight, frame.rgba, error)) frames.push_back(frame);
  EXPECT_EQ(error, "");
  return frames;
}

Picture PatternPicture(const std::string& pattern) {
  const auto frames = FramesOf(Source(pattern, 1) + " ! appsink name=out", {"out"});
  return frames.empty() || frames[0].empty() ? Picture{} : frames[0][0];
}

TEST(GstPrograms, GstInspectFindsThePluginOnThePluginPath) {
  const Command plugin = RunCommand(GST_INSPECT " mirq");
  ASSERT_EQ(plugin.status, 0) << plugin.output;
  EXPECT_NE(plugin.output.find("mirqtransition"), std::string::npos) << plugin.output;
  EXPECT_NE(plugin.output.find("mirqoverlay"), std::string::npos) << plugin.output;
  const Command transition = RunCommand(GST_INSPECT " mirqtransition");
  ASSERT_EQ(transition.status, 0) << transition.output;
  for (const char* property : {"effect", "library", "progress", "duration", "view", "controllable"})
    EXPECT_NE(transition.output.find(property), std::string::npos) << property;
  const Command overlay = RunCommand(GST_INSPECT " mirqoverlay");
  EXPECT_NE(overlay.output.find("channel1-name"), std::string::npos) << overlay.output;
}

TEST(GstPrograms, GstLaunchWritesATransitionFfmpegDecodes) {
  const fs::path file = fs::path(testing::TempDir()) / "gst_launch_transition.avi";
  const Command launch = RunCommand(GST_LAUNCH " -q mirqtransition name=t library=" + DefaultLibrary() + " effect=" +
                             Demo("IrisOpen") + " duration=1000000000 ! videoconvert ! jpegenc ! avimux ! filesink location=" +
                             file.string() + " " + Source("smpte", 50) + " ! t.sink_0 " + Source("colors", 50) +
                             " ! t.sink_1");
  ASSERT_EQ(launch.status, 0) << launch.output;
  const std::vector<Picture> frames = Decoded(file);
  ASSERT_EQ(frames.size(), 50u);
  // JPEG loses a little: the ends are their sources within what it loses.
  EXPECT_GE(Psnr(frames.front(), PatternPicture("smpte")), 30.0);
  EXPECT_GE(Psnr(frames.back(), PatternPicture("colors")), 30.0);
  EXPECT_LT(Psnr(frames.front(), frames.back()), 20.0);
  fs::remove(file);
}

TEST(GstPrograms, ThePythonExampleDrivesProgress) {
  const fs::path file = fs::path(testing::TempDir()) / "python_transition.avi";
  const Command example = RunCommand(MIRQ_GI_PYTHON " " MIRQ_SOURCE_DIR "/examples/gstreamer/drive_progress.py " +
                              DefaultLibrary() + " " + Demo("WipeRight") + " " + file.string() + " --frames 30");
  ASSERT_EQ(example.status, 0) << example.output;
  const std::vector<Picture> frames = Decoded(file);
  ASSERT_EQ(frames.size(), 30u);
  EXPECT_LT(Psnr(frames[5], frames[25]), 20.0) << "progress did not move";
  fs::remove(file);
}

#endif

}  // namespace
}  // namespace mirq_gst::test
