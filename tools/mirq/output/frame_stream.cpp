#include "output/frame_stream.h"

#include <cstring>

#include "output/output_file.h"
#include "video/planar_yuv.h"

namespace mirq_tool {
namespace {

constexpr char kFrameMarker[] = "FRAME\n";
constexpr size_t kFrameMarkerBytes = sizeof kFrameMarker - 1;

char InterlacingLetter(FieldOrder fields) {
  switch (fields) {
    case FieldOrder::kTopFirst: return 't';
    case FieldOrder::kBottomFirst: return 'b';
    case FieldOrder::kProgressive: break;
  }
  return 'p';
}

// Frame bytes from Encode, written in order behind the stream's header.
class StreamWriter : public FrameWriter {
 public:
  StreamWriter(std::string name, FileFormat format, const Timing& timing)
      : name_(std::move(name)), format_(format), timing_(timing) {}

  std::string Encode(int, Picture& frame, Encoded& encoded) override {
    if (format_ == FileFormat::kRgba) {
      if (timing_.alpha) StraightAlpha(frame, frame.rgba);
      return {};
    }
    encoded.bytes.resize(kFrameMarkerBytes + PlanarYuvBytes(frame.width, frame.height));
    std::memcpy(encoded.bytes.data(), kFrameMarker, kFrameMarkerBytes);
    if (!ConvertToPlanarYuv(frame.rgba.data(), frame.width, frame.height, encoded.bytes.data() + kFrameMarkerBytes))
      return "cannot convert a frame of " + name_ + " to YUV";
    return {};
  }

  std::string Write(int, const Picture& frame, const Encoded& encoded) override {
    if (!file_) {
      std::string error;
      file_ = OutputFile::Open(name_, error);
      if (!file_) return error;
      width_ = frame.width, height_ = frame.height;
      if (format_ == FileFormat::kY4m) {
        const std::string header = Y4mHeader(frame.width, frame.height, timing_.rate, timing_.fields);
        file_->Write(header.data(), header.size());
      }
    }
    if (frame.width != width_ || frame.height != height_) return "cannot write " + name_ + ": frames differ in size";
    const bool raw = format_ == FileFormat::kRgba;
    const std::vector<uint8_t>& bytes = raw ? frame.rgba : encoded.bytes;
    return file_->Write(bytes.data(), bytes.size()) ? std::string() : file_->WriteError();
  }

  std::string Finish() override {
    if (!file_) return "no frames for " + name_;
    return file_->Commit();
  }

 private:
  std::string name_;
  FileFormat format_;
  Timing timing_;
  int width_ = 0, height_ = 0;
  std::unique_ptr<OutputFile> file_;
};

}  // namespace

std::string Y4mHeader(int width, int height, FrameRate rate, FieldOrder fields) {
  return "YUV4MPEG2 W" + std::to_string(width) + " H" + std::to_string(height) + " F" + std::to_string(rate.numerator) +
         ":" + std::to_string(rate.denominator) + " I" + InterlacingLetter(fields) +
         " A1:1 C444 XCOLORRANGE=LIMITED\n";
}

std::unique_ptr<FrameWriter> MakeStreamWriter(const std::string& name, FileFormat format, const Timing& timing) {
  return std::make_unique<StreamWriter>(name, format, timing);
}

}  // namespace mirq_tool
