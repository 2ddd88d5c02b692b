// What the element tests share: GStreamer with the build's plugin loaded, test pictures as
// RGBA buffers and a measure of how alike two pictures are.
#pragma once

#include <gst/gst.h>

#include <cstdint>
#include <string>
#include <vector>

namespace mirq_gst::test {

constexpr int kWidth = 320, kHeight = 180;  // 16:9, small for llvmpipe
constexpr GstClockTime kFrame = GST_SECOND / 25;

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // top row first, rows width * 4 apart
};

// A numbered grid: cells whose colour climbs with their number, a marker in the top left.
Picture Grid(int width = kWidth, int height = kHeight);
// Colour bars over a grey ramp, an orange mark in the top right.
Picture Bars(int width = kWidth, int height = kHeight);

// Peak signal to noise of the colour, in dB (99 for equal pictures), over the rows first..last.
double Psnr(const Picture& a, const Picture& b, int firstRow = 0, int lastRow = -1);

// A buffer holding the picture, stamped as frame n of 25 per second.
GstBuffer* BufferOf(const Picture& picture, int n);
// The RGBA picture a buffer of the caps holds.
Picture PictureOf(GstBuffer* buffer, GstCaps* caps);
std::string CapsOf(int width, int height);

// The default library of the build, and the effect path of a demo in it.
std::string DefaultLibrary();
std::string Demo(const std::string& name);

// The first error message on the bus within a second, or empty.
std::string ErrorOn(GstBus* bus);

}  // namespace mirq_gst::test
