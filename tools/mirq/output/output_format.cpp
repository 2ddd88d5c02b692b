#include "output/output_format.h"

namespace mirq_tool {

const std::map<std::string, FileFormat>& FileFormatNames() {
  static const std::map<std::string, FileFormat> names = {
      {"png", FileFormat::kPng},   {"jpg", FileFormat::kJpeg}, {"gif", FileFormat::kGif}, {"webm", FileFormat::kWebm},
      {"mov", FileFormat::kMov},   {"mp4", FileFormat::kMp4},  {"y4m", FileFormat::kY4m}, {"rgba", FileFormat::kRgba}};
  return names;
}

std::optional<FileFormat> FileFormatOf(const std::string& name) {
  if (HasExtension(name, ".y4m")) return FileFormat::kY4m;
  if (HasExtension(name, ".rgba")) return FileFormat::kRgba;
  if (const std::optional<VideoFormat> video = VideoFormatOf(name); video && name != "-") {
    switch (*video) {
      case VideoFormat::kWebm: return FileFormat::kWebm;
      case VideoFormat::kMov: return FileFormat::kMov;
      case VideoFormat::kMp4: return FileFormat::kMp4;
    }
  }
  if (const std::optional<Format> still = FormatOf(name)) {
    switch (*still) {
      case Format::kPng: return FileFormat::kPng;
      case Format::kJpeg: return FileFormat::kJpeg;
      case Format::kGif: return FileFormat::kGif;
    }
  }
  return std::nullopt;
}

std::optional<VideoFormat> VideoFormatIn(FileFormat format) {
  switch (format) {
    case FileFormat::kWebm: return VideoFormat::kWebm;
    case FileFormat::kMov: return VideoFormat::kMov;
    case FileFormat::kMp4: return VideoFormat::kMp4;
    default: return std::nullopt;
  }
}

std::optional<Format> StillFormatIn(FileFormat format) {
  switch (format) {
    case FileFormat::kPng: return Format::kPng;
    case FileFormat::kJpeg: return Format::kJpeg;
    default: return std::nullopt;
  }
}

bool IsFrameStream(FileFormat format) { return format == FileFormat::kY4m || format == FileFormat::kRgba; }

}  // namespace mirq_tool
