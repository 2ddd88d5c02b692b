#include "output/frame_writer.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>

#include "output/gif_stream.h"
#include "output/frame_stream.h"
#include "output/output_file.h"
#include "video/video_encoder.h"

namespace mirq_tool {
namespace {

// The longest frame name (one part of a path): what the system takes, less what the hidden
// name of its temporary adds (".", ".<pid>.XXXXXX").
constexpr size_t kLongestName = NAME_MAX - 16;

// Why the pattern cannot name frames apart, or empty. It must hold exactly one integer
// conversion, so that formatting it reads only k, and one narrow enough that the name it makes
// fits the file system, since a name cut short would be the same name for every frame.
std::string PatternProblem(const std::string& pattern) {
  size_t conversions = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') continue;
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      ++i;
      continue;
    }
    size_t j = i + 1, width = 0;
    for (; j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])); ++j)
      width = std::min<size_t>(width * 10 + static_cast<size_t>(pattern[j] - '0'), 1u << 30);
    if (j == pattern.size() || pattern[j] != 'd') return "a pattern needs one %d conversion, like frame_%03d.png";
    ++conversions;
    const size_t start = pattern.rfind('/', i) == std::string::npos ? 0 : pattern.rfind('/', i) + 1;
    const size_t end = std::min(pattern.find('/', j), pattern.size());
    if (end - start - (j + 1 - i) + width > kLongestName)
      return "a frame number " + pattern.substr(i + 1, j - i - 1) + " characters wide makes a file name longer than " +
             std::to_string(kLongestName) + " characters, the most the tool writes";
    i = j;
  }
  return conversions == 1 ? std::string() : "a pattern needs one %d conversion, like frame_%03d.png";
}

// The name of frame k from a pattern PatternProblem accepted.
std::string FrameName(const std::string& pattern, int k) {
  std::vector<char> name(static_cast<size_t>(std::snprintf(nullptr, 0, pattern.c_str(), k)) + 1);
  std::snprintf(name.data(), name.size(), pattern.c_str(), k);
  return name.data();
}

bool EncodeStill(Format format, const Picture& picture, std::vector<uint8_t>& bytes) {
  return format == Format::kJpeg ? EncodeJpeg(picture, bytes) : EncodePng(picture, bytes);
}

// The whole file from its bytes, in place only when complete.
std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::string error;
  std::unique_ptr<OutputFile> file = OutputFile::Open(name, error);
  if (!file) return error;
  file->Write(bytes.data(), bytes.size());
  return file->Commit();
}

// Still pictures, one file per frame: the pattern's name for frame k, or the one name.
class PictureWriter : public FrameWriter {
 public:
  PictureWriter(std::string name, Format format, bool numbered, bool alpha)
      : name_(std::move(name)), format_(format), numbered_(numbered), alpha_(alpha) {}

  std::string Encode(int k, Picture& frame, Encoded& encoded) override {
    if (alpha_) StraightAlpha(frame, frame.rgba);
    return EncodeStill(format_, frame, encoded.bytes) ? std::string() : "cannot encode " + NameOf(k);
  }
  std::string Write(int k, const Picture&, const Encoded& encoded) override { return WriteFile(NameOf(k), encoded.bytes); }
  std::string Finish() override { return {}; }

 private:
  std::string NameOf(int k) const { return numbered_ ? FrameName(name_, k) : name_; }

  std::string name_;
  Format format_;
  bool numbered_, alpha_;
};

class AnimationWriter : public FrameWriter {
 public:
  AnimationWriter(std::string name, int delay) : name_(std::move(name)), delay_(delay) {}

  std::string Encode(int, Picture& frame, Encoded& encoded) override {
    return EncodeGifFrame(frame, delay_, encoded.bytes, encoded.work) ? std::string() : "cannot encode " + name_;
  }

  std::string Write(int, const Picture& frame, const Encoded& encoded) override {
    if (!file_) {
      std::string error;
      std::vector<uint8_t> header;
      if (!EncodeGifHeader(frame.width, frame.height, header)) return "cannot encode " + name_;
      file_ = OutputFile::Open(name_, error);
      if (!file_) return error;
      width_ = frame.width, height_ = frame.height;
      file_->Write(header.data(), header.size());
    }
    if (frame.width != width_ || frame.height != height_) return "cannot encode " + name_ + ": frames differ in size";
    return file_->Write(encoded.bytes.data(), encoded.bytes.size()) ? std::string() : file_->WriteError();
  }

  std::string Finish() override {
    if (!file_) return "no frames for " + name_;
    file_->Write(&kGifTrailer, 1);
    return file_->Commit();
  }

 private:
  std::string name_;
  int delay_;
  int width_ = 0, height_ = 0;
  std::unique_ptr<OutputFile> file_;
};

// Video through an encoder that writes the temporary file itself; the encoder is serial, so
// frames reach it in the writing stage.
class VideoWriter : public FrameWriter {
 public:
  VideoWriter(std::string name, VideoFormat format, const Timing& timing)
      : name_(std::move(name)), format_(format), timing_(timing) {}

  // Straight colour for the encoder, on an encoder thread; opaque frames go as they are.
  std::string Encode(int, Picture& frame, Encoded&) override {
    if (timing_.alpha) StraightAlpha(frame, frame.rgba);
    return {};
  }
  // One thread keeps up with the serial encoder, and the ring then holds three frames.
  int EncoderThreads(int) const override { return 1; }

  std::string Write(int, const Picture& frame, const Encoded&) override {
    if (!encoder_) {
      std::string error;
      file_ = OutputFile::Open(name_, error, Writer::kPath);
      if (!file_) return error;
      encoder_ = VideoEncoder::Open(file_->WritingTo(), format_, frame.width, frame.height, timing_.rate, timing_.alpha, error,
                                    {timing_.frames, timing_.fields, timing_.quality, timing_.codecThreads});
      if (!encoder_) return Named(error);
    }
    return Named(encoder_->Add(frame.rgba.data(), frame.width * 4));
  }

  std::string Finish() override {
    if (!encoder_) return "no frames for " + name_;
    if (std::string error = Named(encoder_->Finish()); !error.empty()) return error;
    return file_->Commit();
  }

 private:
  // The encoder's reason about the file it was given, told of the file the user named.
  std::string Named(std::string error) const {
    if (error.empty()) return error;
    const std::string& temporary = file_->WritingTo();
    for (size_t at = error.find(temporary); at != std::string::npos; at = error.find(temporary, at + name_.size()))
      error.replace(at, temporary.size(), name_);
    return error.find(name_) == std::string::npos ? "cannot write " + name_ + ": " + error : error;
  }

  std::string name_;
  VideoFormat format_;
  Timing timing_;
  std::unique_ptr<OutputFile> file_;
  std::unique_ptr<VideoEncoder> encoder_;
};

}  // namespace

std::string WritePicture(const std::string& name, const Picture& picture) {
  std::vector<uint8_t> bytes;
  const Format format = FormatOf(name) == Format::kJpeg ? Format::kJpeg : Format::kPng;
  return EncodeStill(format, picture, bytes) ? WriteFile(name, bytes) : "cannot encode " + name;
}

std::string WriteGreyMap(const std::string& name, const GreyMap& map) {
  std::vector<uint8_t> bytes;
  return EncodeGreyPng(map, bytes) ? WriteFile(name, bytes) : "cannot encode " + name;
}

std::string ParseOutput(const std::string& name, std::optional<FileFormat> format, OutputTarget& target) {
  if (!format) format = FileFormatOf(name);
  if (!format)
    return "OUT '" + name + "': the extension names no format (.png, .jpg, .gif, .webm, .mov, .mp4, .y4m, .rgba)";
  const bool pattern = name.find('%') != std::string::npos;
  target.name = name;
  target.format = *format;
  if (StillFormatIn(*format)) {
    target.kind = pattern ? Output::kNumbered : Output::kStill;
    if (const std::string problem = pattern ? PatternProblem(name) : std::string(); !problem.empty())
      return "OUT '" + name + "': " + problem;
    return {};
  }
  target.kind = *format == FileFormat::kGif ? Output::kAnimation
                : VideoFormatIn(*format)   ? Output::kVideo
                                           : Output::kStream;
  const char* holder = target.kind == Output::kAnimation ? "a GIF" : target.kind == Output::kVideo ? "a video" : "a stream";
  if (pattern) return "OUT '" + name + "': " + holder + " holds every frame; no %d pattern";
  return {};
}

std::unique_ptr<FrameWriter> MakeFrameWriter(const OutputTarget& target, const Timing& timing) {
  switch (target.kind) {
    case Output::kStill:
    case Output::kNumbered:
      return std::make_unique<PictureWriter>(target.name, *StillFormatIn(target.format), target.kind == Output::kNumbered,
                                             timing.alpha);
    case Output::kAnimation: return std::make_unique<AnimationWriter>(target.name, timing.gifDelay);
    case Output::kVideo: return std::make_unique<VideoWriter>(target.name, *VideoFormatIn(target.format), timing);
    case Output::kStream: return MakeStreamWriter(target.name, target.format, timing);
  }
  return nullptr;
}

std::string WriteOnly(FrameWriter& writer, Picture& picture) {
  Encoded encoded;
  std::string error = writer.Encode(0, picture, encoded);
  if (error.empty()) error = writer.Write(0, picture, encoded);
  return error.empty() ? writer.Finish() : error;
}

}  // namespace mirq_tool
