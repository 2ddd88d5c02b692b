// mirqoverlay under GStreamer's harness: a title laid over the video it is given.
#include <gst/check/gstharness.h>
#include <gst/controller/gstdirectcontrolbinding.h>
#include <gst/controller/gstinterpolationcontrolsource.h>
#include <gtest/gtest.h>
#include <mirq/mirq.h>

#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <vector>

#include "gst_fixture.h"

namespace mirq_gst::test {
namespace {

constexpr int kFrames = 50;
// The lower third's title and bar stay below this row; above it the video shows untouched.
constexpr int kTitleTop = kHeight / 2;

class Overlay {
 public:
  explicit Overlay(const std::string& effect)
      : element_(gst_element_factory_make("mirqoverlay", nullptr)), bus_(gst_bus_new()) {
    g_object_set(element_, "library", DefaultLibrary().c_str(), "effect", effect.c_str(), nullptr);
    gst_element_set_bus(element_, bus_);
    harness_ = gst_harness_new_with_element(element_, "sink", "src");
    gst_harness_set_sink_caps_str(harness_, "video/x-raw,format=RGBA");
    SetSize(kWidth, kHeight);
  }
  ~Overlay() {
    gst_harness_teardown(harness_);
    gst_object_unref(bus_);
    gst_object_unref(element_);
  }

  GstElement* element() { return element_; }
  GstBus* bus() { return bus_; }
  void SetSize(int width, int height) { gst_harness_set_src_caps_str(harness_, CapsOf(width, height).c_str()); }
  // Frame n of the video with the title over it, or nothing when the element refuses it.
  Picture Over(const Picture& video, int n) {
    if (gst_harness_push(harness_, BufferOf(video, n)) != GST_FLOW_OK) return {};
    GstBuffer* buffer = gst_harness_pull(harness_);
    if (!buffer) return {};
    GstCaps* caps = gst_pad_get_current_caps(harness_->sinkpad);
    Picture picture = PictureOf(buffer, caps);
    gst_caps_unref(caps);
    gst_buffer_unref(buffer);
    return picture;
  }

 private:
  GstElement* element_;
  GstBus* bus_;
  GstHarness* harness_;
};

TEST(OverlayTitles, RunOverTheirDurationAndStayOverTheVideo) {
  Overlay overlay(Demo("LowerThird"));
  g_object_set(overlay.element(), "duration", static_cast<guint64>(40 * kFrame), nullptr);
  const Picture video = Grid();
  std::vector<Picture> frames;
  for (int n = 0; n < kFrames; ++n) frames.push_back(overlay.Over(video, n));
  ASSERT_EQ(frames.back().width, kWidth);
  EXPECT_GE(Psnr(frames.front(), video), 40.0) << "at 0 the title is not in view";
  EXPECT_GE(Psnr(frames.back(), video, 0, kTitleTop), 40.0) << "the title covers more than the lower third";
  EXPECT_LT(Psnr(frames.back(), video, kTitleTop), 30.0) << "no title";
  EXPECT_GE(Psnr(frames[40], frames.back()), 40.0) << "the title moved after its duration";
}

TEST(OverlayTitles, DrawTheProgressSetFromOutside) {
  Overlay overlay(Demo("LowerThird"));
  const Picture video = Bars();
  std::vector<Picture> frames;
  for (float progress : {0.0f, 15.0f, 30.0f}) {
    g_object_set(overlay.element(), "progress", progress, nullptr);
    frames.push_back(overlay.Over(video, static_cast<int>(frames.size())));
  }
  EXPECT_GE(Psnr(frames[0], video), 40.0);
  EXPECT_LT(Psnr(frames[1], frames[2], kTitleTop), 30.0) << "the title stood still";
}

TEST(OverlayTitles, FollowAControlSourceOnProgress) {
  Overlay overlay(Demo("LowerThird"));
  GstControlSource* source = gst_interpolation_control_source_new();
  g_object_set(source, "mode", GST_INTERPOLATION_MODE_LINEAR, nullptr);
  gst_timed_value_control_source_set(GST_TIMED_VALUE_CONTROL_SOURCE(source), 0, 0.0);
  gst_timed_value_control_source_set(GST_TIMED_VALUE_CONTROL_SOURCE(source), 20 * kFrame, 1.0);
  gst_object_add_control_binding(GST_OBJECT(overlay.element()),
                                 gst_direct_control_binding_new(GST_OBJECT(overlay.element()), "progress", source));
  gst_object_unref(source);
  const Picture video = Grid();
  std::vector<Picture> frames;
  for (int n = 0; n <= 20; ++n) frames.push_back(overlay.Over(video, n));
  EXPECT_GE(Psnr(frames[0], video), 40.0);
  EXPECT_LT(Psnr(frames[3], frames[6], kTitleTop), 30.0) << "the controller does not move the title";
  gfloat progress = 0;
  g_object_get(overlay.element(), "progress", &progress, nullptr);
  EXPECT_FLOAT_EQ(progress, 100.0f);
}

TEST(OverlayTitles, FollowACapsChange) {
  Overlay overlay(Demo("LowerThird"));
  g_object_set(overlay.element(), "progress", 100.0f, nullptr);
  EXPECT_LT(Psnr(overlay.Over(Grid(), 0), Grid(), kTitleTop), 30.0);
  overlay.SetSize(640, 360);
  const Picture video = Grid(640, 360), frame = overlay.Over(video, 1);
  ASSERT_EQ(frame.width, 640);
  EXPECT_GE(Psnr(frame, video, 0, 180), 40.0);
  EXPECT_LT(Psnr(frame, video, 180), 30.0) << "no title at the new size";
}

TEST(OverlayTitles, ABadEffectIsAnErrorNamingIt) {
  Overlay overlay(Demo("NoSuchTitle"));
  EXPECT_TRUE(overlay.Over(Grid(), 0).rgba.empty());
  const std::string error = ErrorOn(overlay.bus());
  EXPECT_NE(error.find("NoSuchTitle.MIRQ"), std::string::npos) << error;
}

// Titles whose 3D text names channel 1, and the same titles with a name written in, made
// from the lower third with the engine's own interface.
class OverlayNames : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::filesystem::path(testing::TempDir()) / "overlay_names";
    std::filesystem::create_directories(folder_);
    ASSERT_EQ(MirqSetApplicationFolder(std::filesystem::path(DefaultLibrary() + "/").wstring().c_str()), S_OK);
    CMirqInf* engine = getMirq();
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    ASSERT_EQ(engine->LoadEffect(L"effect\\Demo\\LowerThird.MIRQ"), S_OK);
    ASSERT_EQ(engine->SetRenderEffect(engine->GetEffectNums() - 1), S_OK);
    CObjectInf* title = nullptr;
    for (int i = 0; i < engine->GetEffect()->GetChileNum(); ++i)
      if (std::wcscmp(engine->GetEffect()->GetChild(i)->GetObjectName(), L"title") == 0)
        title = engine->GetEffect()->GetChild(i);
    ASSERT_NE(title, nullptr);
    for (const auto& [text, file] : {std::pair{L"On %Channel1%", "Named.MIRQ"}, std::pair{L"On Air 100%%", "Literal.MIRQ"}}) {
      ASSERT_EQ(title->Set3DText(text), S_OK);
      ASSERT_EQ(engine->SaveEffect((folder_ / file).wstring().c_str(), 0), S_OK);
    }
    engine->DeleteMirq();
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

  static Picture TitleOf(const std::string& file, const char* name) {
    Overlay overlay((folder_ / file).string());
    g_object_set(overlay.element(), "progress", 100.0f, "channel1-name", name, nullptr);
    return overlay.Over(Grid(), 0);
  }

  static std::filesystem::path folder_;
};

std::filesystem::path OverlayNames::folder_;

TEST_F(OverlayNames, ShowTheNameSetForTheirChannel) {
  const Picture literal = TitleOf("Literal.MIRQ", nullptr);
  EXPECT_GE(Psnr(TitleOf("Named.MIRQ", "Air 100%"), literal), 40.0) << "the name is not what the title shows";
  EXPECT_LT(Psnr(TitleOf("Named.MIRQ", nullptr), literal, kTitleTop), 35.0) << "unnamed, the title shows Channel1";
}

}  // namespace
}  // namespace mirq_gst::test
