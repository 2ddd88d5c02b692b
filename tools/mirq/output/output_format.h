// The formats the tool writes frames in, by the output's extension or as --format names them.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "output/image_output.h"
#include "video/video_encoder.h"

namespace mirq_tool {

// Pictures (PNG, JPEG), an animated GIF, videos, and frame streams: YUV4MPEG2 and raw RGBA.
enum class FileFormat { kPng, kJpeg, kGif, kWebm, kMov, kMp4, kY4m, kRgba };

// The words --format takes: png, jpg, gif, webm, mov, mp4, y4m, rgba.
const std::map<std::string, FileFormat>& FileFormatNames();

// By extension, any case (.jpeg too); standard output ("-") and devices without one are PNG.
// Nothing for any other name.
std::optional<FileFormat> FileFormatOf(const std::string& name);

// The video format, or nothing for a picture, GIF or stream.
std::optional<VideoFormat> VideoFormatIn(FileFormat format);
// The still picture's format, or nothing for the others.
std::optional<Format> StillFormatIn(FileFormat format);
// Formats whose frames follow each other in one file or stream, written as they come.
bool IsFrameStream(FileFormat format);

}  // namespace mirq_tool
