#include "gst_fixture.h"

#include <gst/video/video.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "support/test_pictures.h"

namespace mirq_gst::test {
namespace {

// GStreamer comes up once with the build's plugin; the registry stays in the build tree.
class GstEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    g_setenv("GST_REGISTRY", MIRQ_GST_REGISTRY, TRUE);
    gst_init(nullptr, nullptr);
    GError* error = nullptr;
    // Loaded by file: a sanitized plugin cannot be read by GStreamer's plugin scanner.
    GstPlugin* plugin = gst_plugin_load_file(MIRQ_GST_PLUGIN, &error);
    ASSERT_NE(plugin, nullptr) << (error ? error->message : "");
    gst_object_unref(plugin);
  }
};

const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new GstEnvironment);

}  // namespace

Picture Grid(int width, int height) { return {width, height, mirq::test::NumberedGrid(width, height)}; }

Picture Bars(int width, int height) { return {width, height, mirq::test::ColourBars(width, height)}; }

double Psnr(const Picture& a, const Picture& b, int firstRow, int lastRow) {
  if (a.width != b.width || a.height != b.height) return 0;
  if (lastRow < 0) lastRow = a.height - 1;
  double squares = 0;
  size_t count = 0;
  for (size_t i = static_cast<size_t>(firstRow) * a.width * 4; i < static_cast<size_t>(lastRow + 1) * a.width * 4; ++i) {
    if (i % 4 == 3) continue;  // colour is what shows
    const double d = static_cast<double>(a.rgba[i]) - b.rgba[i];
    squares += d * d;
    ++count;
  }
  if (squares == 0) return 99;
  return 10 * std::log10(255.0 * 255.0 / (squares / static_cast<double>(count)));
}

GstBuffer* BufferOf(const Picture& picture, int n) {
  GstBuffer* buffer = gst_buffer_new_memdup(picture.rgba.data(), picture.rgba.size());
  GST_BUFFER_PTS(buffer) = static_cast<GstClockTime>(n) * kFrame;
  GST_BUFFER_DURATION(buffer) = kFrame;
  return buffer;
}

Picture PictureOf(GstBuffer* buffer, GstCaps* caps) {
  GstVideoInfo info;
  GstVideoFrame frame;
  Picture picture;
  if (!gst_video_info_from_caps(&info, caps) || !gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ))
    return picture;
  picture.width = GST_VIDEO_FRAME_WIDTH(&frame);
  picture.height = GST_VIDEO_FRAME_HEIGHT(&frame);
  picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(&picture.rgba[static_cast<size_t>(y) * picture.width * 4],
                static_cast<const uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)) +
                    static_cast<size_t>(y) * GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0),
                static_cast<size_t>(picture.width) * 4);
  gst_video_frame_unmap(&frame);
  return picture;
}

std::string CapsOf(int width, int height) {
  return "video/x-raw,format=RGBA,width=" + std::to_string(width) + ",height=" + std::to_string(height) +
         ",framerate=25/1";
}

std::string DefaultLibrary() { return MIRQ_DEFAULT_LIBRARY; }

std::string Demo(const std::string& name) { return "effect/Demo/" + name + ".MIRQ"; }

std::string ErrorOn(GstBus* bus) {
  GstMessage* message = gst_bus_timed_pop_filtered(bus, GST_SECOND, GST_MESSAGE_ERROR);
  if (!message) return {};
  GError* error = nullptr;
  gst_message_parse_error(message, &error, nullptr);
  std::string text = error ? error->message : "";
  g_clear_error(&error);
  gst_message_unref(message);
  return text;
}

}  // namespace mirq_gst::test
