// Frames as a stream another program reads as they come, from a pipe, standard output or a
// file: YUV4MPEG2 (a header, then each frame's Y, U and V planes at 4:4:4, see planar_yuv.h)
// or raw RGBA (frames back to back, nothing else).
#pragma once

#include <memory>
#include <string>

#include "output/frame_writer.h"

namespace mirq_tool {

// The YUV4MPEG2 stream header: size, exact rate, interlacing, square pixels, 4:4:4, limited range.
std::string Y4mHeader(int width, int height, FrameRate rate, FieldOrder fields);

// For FileFormat::kY4m or kRgba. A raw RGBA frame holds straight alpha with Timing::alpha,
// else it is opaque.
std::unique_ptr<FrameWriter> MakeStreamWriter(const std::string& name, FileFormat format, const Timing& timing);

}  // namespace mirq_tool
