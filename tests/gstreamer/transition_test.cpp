// mirqtransition under GStreamer's harness: channel 1 on sink_0, channel 2 on sink_1, frames
// pulled from its source pad.
#include <gst/check/gstharness.h>
#include <gst/controller/gstdirectcontrolbinding.h>
#include <gst/controller/gstinterpolationcontrolsource.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "gst_fixture.h"

namespace mirq_gst::test {
namespace {

constexpr int kFrames = 50;

class Transition {
 public:
  explicit Transition(const std::string& effect, int width = kWidth, int height = kHeight)
      : element_(gst_element_factory_make("mirqtransition", nullptr)), bus_(gst_bus_new()) {
    g_object_set(element_, "library", DefaultLibrary().c_str(), "effect", effect.c_str(), nullptr);
    gst_element_set_bus(element_, bus_);
    channels_[0] = gst_harness_new_with_element(element_, "sink_0", "src");
    channels_[1] = gst_harness_new_with_element(element_, "sink_1", nullptr);
    // Downstream takes any size, as a converter would; the element's size follows its sources.
    gst_harness_set_sink_caps_str(channels_[0], "video/x-raw,format=RGBA");
    SetSize(width, height);
  }
  ~Transition() {
    gst_harness_teardown(channels_[1]);
    gst_harness_teardown(channels_[0]);
    gst_object_unref(bus_);
    gst_object_unref(element_);
  }

  GstElement* element() { return element_; }
  GstBus* bus() { return bus_; }
  void SetSize(int width, int height) {
    for (GstHarness* channel : channels_) gst_harness_set_src_caps_str(channel, CapsOf(width, height).c_str());
  }
  // Pushes frame n of both channels; false when the element refuses them.
  bool Push(const Picture& first, const Picture& second, int n) {
    return gst_harness_push(channels_[0], BufferOf(first, n)) == GST_FLOW_OK &&
           gst_harness_push(channels_[1], BufferOf(second, n)) == GST_FLOW_OK;
  }
  // The aggregator takes a new size one frame late, on a timeout of the harness's clock.
  void EndTimeout() { gst_harness_crank_single_clock_wait(channels_[0]); }
  Picture Pull() {
    GstBuffer* buffer = gst_harness_pull(channels_[0]);
    GstCaps* caps = gst_pad_get_current_caps(channels_[0]->sinkpad);
    Picture picture = buffer && caps ? PictureOf(buffer, caps) : Picture{};
    if (caps) gst_caps_unref(caps);
    if (buffer) gst_buffer_unref(buffer);
    return picture;
  }
  // Every frame of a run of kFrames.
  std::vector<Picture> Run(const Picture& first, const Picture& second) {
    std::vector<Picture> frames;
    for (int n = 0; n < kFrames; ++n) {
      if (!Push(first, second, n)) break;
      frames.push_back(Pull());
    }
    return frames;
  }

 private:
  GstElement* element_;
  GstBus* bus_;
  GstHarness* channels_[2];
};

class TransitionEffects : public testing::TestWithParam<const char*> {
 protected:
  const Picture first = Grid(), second = Bars();
};

TEST_P(TransitionEffects, RunOverTheirDurationFromChannelOneToChannelTwoAndPassItThrough) {
  Transition transition(Demo(GetParam()));
  g_object_set(transition.element(), "duration", static_cast<guint64>(40 * kFrame), nullptr);
  const std::vector<Picture> frames = transition.Run(first, second);
  ASSERT_EQ(frames.size(), static_cast<size_t>(kFrames));
  EXPECT_GE(Psnr(frames.front(), first), 40.0);
  EXPECT_LT(Psnr(frames[20], first), 30.0) << "halfway is neither channel";
  EXPECT_LT(Psnr(frames[20], second), 30.0) << "halfway is neither channel";
  for (int n = 40; n < kFrames; ++n) EXPECT_EQ(frames[n].rgba, second.rgba) << "frame " << n << " is channel 2 itself";
}

TEST_P(TransitionEffects, DrawTheProgressSetFromOutside) {
  Transition transition(Demo(GetParam()));
  std::vector<Picture> frames;
  const float progresses[] = {0, 30, 70, 100};
  for (int n = 0; n < 4; ++n) {
    g_object_set(transition.element(), "progress", progresses[n], nullptr);
    ASSERT_TRUE(transition.Push(first, second, n));
    frames.push_back(transition.Pull());
  }
  EXPECT_GE(Psnr(frames[0], first), 40.0);
  EXPECT_GE(Psnr(frames[3], second), 40.0) << "drawn at 100, channel 2";
  EXPECT_LT(Psnr(frames[1], frames[2]), 30.0) << "30 and 70 look alike";
}

TEST_P(TransitionEffects, FollowAControlSourceOnProgress) {
  Transition transition(Demo(GetParam()));
  GstControlSource* source = gst_interpolation_control_source_new();
  g_object_set(source, "mode", GST_INTERPOLATION_MODE_LINEAR, nullptr);
  // Control values 0..1 span the property's 0..100.
  GstTimedValueControlSource* timed = GST_TIMED_VALUE_CONTROL_SOURCE(source);
  gst_timed_value_control_source_set(timed, 0, 0.0);
  gst_timed_value_control_source_set(timed, (kFrames - 1) * kFrame, 1.0);
  gst_object_add_control_binding(GST_OBJECT(transition.element()),
                                 gst_direct_control_binding_new(GST_OBJECT(transition.element()), "progress", source));
  gst_object_unref(source);
  const std::vector<Picture> frames = transition.Run(first, second);
  ASSERT_EQ(frames.size(), static_cast<size_t>(kFrames));
  EXPECT_GE(Psnr(frames.front(), first), 40.0);
  EXPECT_GE(Psnr(frames.back(), second), 40.0);
  EXPECT_LT(Psnr(frames[12], frames[37]), 30.0) << "the controller does not move the picture";
  gfloat progress = 0;
  g_object_get(transition.element(), "progress", &progress, nullptr);
  EXPECT_FLOAT_EQ(progress, 100.0f);
}

TEST_P(TransitionEffects, DrawTheViewSet) {
  Transition transition(Demo(GetParam()));
  std::vector<Picture> frames;
  for (int view : {0, 1}) {
    g_object_set(transition.element(), "progress", 30.0f, "view", view, nullptr);
    ASSERT_TRUE(transition.Push(first, second, view));
    frames.push_back(transition.Pull());
  }
  EXPECT_LT(Psnr(frames[0], frames[1]), 25.0) << "the perspective view is the effect camera's";
}

INSTANTIATE_TEST_SUITE_P(Demos, TransitionEffects, testing::Values("WipeRight", "PagePeel", "SphereRoll"));

TEST(TransitionCaps, AChangeOfSizeIsFollowed) {
  Transition transition(Demo("WipeRight"));
  ASSERT_TRUE(transition.Push(Grid(), Bars(), 0));
  EXPECT_GE(Psnr(transition.Pull(), Grid()), 40.0);
  transition.SetSize(640, 360);
  const Picture first = Grid(640, 360), second = Bars(640, 360);
  ASSERT_TRUE(transition.Push(first, second, 1));
  transition.EndTimeout();
  const Picture frame = transition.Pull();
  EXPECT_EQ(frame.width, 640);
  EXPECT_EQ(frame.height, 360);
  EXPECT_GE(Psnr(frame, first), 40.0);
  g_object_set(transition.element(), "progress", 100.0f, nullptr);
  ASSERT_TRUE(transition.Push(first, second, 2));
  EXPECT_GE(Psnr(transition.Pull(), second), 40.0);
}

TEST(TransitionPads, AreTwoChannels) {
  GstElement* element = gst_element_factory_make("mirqtransition", nullptr);
  GstPad* pads[3];
  for (GstPad*& pad : pads) pad = gst_element_request_pad_simple(element, "sink_%u");
  ASSERT_NE(pads[0], nullptr);
  ASSERT_NE(pads[1], nullptr);
  EXPECT_STREQ(GST_PAD_NAME(pads[0]), "sink_0");
  EXPECT_STREQ(GST_PAD_NAME(pads[1]), "sink_1");
  EXPECT_EQ(pads[2], nullptr) << "a third channel was taken";
  for (GstPad* pad : pads)
    if (pad) {
      gst_element_release_request_pad(element, pad);
      gst_object_unref(pad);
    }
  gst_object_unref(element);
}

// A bad effect stops the stream with an element error that names the file.
TEST(TransitionErrors, ABadEffectIsAnErrorNamingIt) {
  const std::string broken = testing::TempDir() + "/Broken.MIRQ";
  std::ofstream(broken, std::ios::binary) << "MIRQ but not an effect file";
  const struct {
    std::string effect, named;
  } kCases[] = {{Demo("NoSuchEffect"), "NoSuchEffect.MIRQ"}, {broken, broken}, {"", "no effect"}};
  for (const auto& c : kCases) {
    Transition transition(c.effect);
    transition.Push(Grid(), Bars(), 0);
    const std::string error = ErrorOn(transition.bus());
    EXPECT_NE(error.find(c.named), std::string::npos) << "effect \"" << c.effect << "\": " << error;
  }
  std::remove(broken.c_str());
}

}  // namespace
}  // namespace mirq_gst::test
