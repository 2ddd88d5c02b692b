#include "frame_writer.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "gif_stream.h"
#include "output_file.h"

namespace mirq_tool {
namespace {

// The pattern holds exactly one integer conversion, so formatting it reads only k.
bool ValidPattern(const std::string& pattern) {
  size_t conversions = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') continue;
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) ++j;
    if (j == pattern.size() || pattern[j] != 'd') return false;
    ++conversions;
    i = j;
  }
  return conversions == 1;
}

// The name of frame k from a pattern ValidPattern accepted.
std::string FrameName(const std::string& pattern, int k) {
  std::vector<char> name(pattern.size() + 32);
  std::snprintf(name.data(), name.size(), pattern.c_str(), k);
  return name.data();
}

// Why a file could not be completed; the temporary goes with the file.
std::string Unwritten(const OutputFile& file, const std::string& name) {
  const std::string error = file.WriteError();
  return error.empty() ? "cannot encode " + name : error;
}

}  // namespace

std::string WritePicture(const std::string& name, const Picture& picture) {
  std::string error;
  std::unique_ptr<OutputFile> file = OutputFile::Open(name, error);
  if (!file) return error;
  const bool encoded = FormatOf(name) == Format::kJpeg ? EncodeJpeg(picture, *file) : EncodePng(picture, *file);
  return encoded ? file->Commit() : Unwritten(*file, name);
}

namespace {

class StillWriter : public FrameWriter {
 public:
  explicit StillWriter(std::string name) : name_(std::move(name)) {}
  std::string Add(const Picture& frame) override { return WritePicture(name_, frame); }
  std::string Finish() override { return {}; }

 private:
  std::string name_;
};

class NumberedWriter : public FrameWriter {
 public:
  explicit NumberedWriter(std::string pattern) : pattern_(std::move(pattern)) {}
  std::string Add(const Picture& frame) override { return WritePicture(FrameName(pattern_, next_++), frame); }
  std::string Finish() override { return {}; }

 private:
  std::string pattern_;
  int next_ = 0;
};

class AnimationWriter : public FrameWriter {
 public:
  AnimationWriter(std::string name, int delay) : name_(std::move(name)), delay_(delay) {}

  std::string Add(const Picture& frame) override {
    if (!gif_) {
      std::string error;
      file_ = OutputFile::Open(name_, error);
      if (!file_) return error;
      gif_ = std::make_unique<GifStream>(*file_, delay_);
    }
    return gif_->Add(frame) ? std::string() : Unwritten(*file_, name_);
  }

  std::string Finish() override {
    if (!gif_) return "no frames for " + name_;
    return gif_->Close() ? file_->Commit() : Unwritten(*file_, name_);
  }

 private:
  std::string name_;
  int delay_;
  std::unique_ptr<OutputFile> file_;
  std::unique_ptr<GifStream> gif_;
};

}  // namespace

std::string ParseOutput(const std::string& name, Output& kind) {
  const std::optional<Format> format = FormatOf(name);
  const bool pattern = name.find('%') != std::string::npos;
  if (!format) return "OUT '" + name + "': the extension names no format (.png, .jpg, .gif)";
  if (*format == Format::kGif) {
    if (pattern) return "OUT '" + name + "': a GIF holds every frame; no %d pattern";
    kind = Output::kAnimation;
  } else if (pattern) {
    if (!ValidPattern(name)) return "OUT '" + name + "': a pattern needs one %d conversion, like frame_%03d.png";
    kind = Output::kNumbered;
  } else {
    kind = Output::kStill;
  }
  return {};
}

std::unique_ptr<FrameWriter> MakeFrameWriter(const std::string& name, Output kind, int delay) {
  switch (kind) {
    case Output::kStill: return std::make_unique<StillWriter>(name);
    case Output::kNumbered: return std::make_unique<NumberedWriter>(name);
    case Output::kAnimation: return std::make_unique<AnimationWriter>(name, delay);
  }
  return nullptr;
}

}  // namespace mirq_tool
