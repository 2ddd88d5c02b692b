// RGBA8 frames as 8-bit planar YUV 4:4:4, the matrix of the frame size's colour standard
// (BT.709 at HD, BT.601 below), limited range: what a YUV4MPEG2 stream carries.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mirq_tool {

// Bytes of the three planes of a width x height frame.
size_t PlanarYuvBytes(int width, int height);

// Writes the Y, U and V planes, each width x height, one after another to yuv (which holds
// PlanarYuvBytes). Alpha is not read. Safe to call from several threads at once. False when
// swscale cannot convert.
bool ConvertToPlanarYuv(const uint8_t* rgba, int width, int height, uint8_t* yuv);

}  // namespace mirq_tool
