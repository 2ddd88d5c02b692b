// Where rendered frames go: one picture, numbered pictures, an animated GIF, a video or a
// stream of frames, chosen by the output name or the format asked for. A frame goes in two stages: Encode, which may run for several frames at once on
// any threads, and Write, which runs on one thread for frame after frame in order.
#pragma once

#include "video/video_encoder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "output/image_output.h"
#include "output/output_format.h"

namespace mirq_tool {

enum class Output { kStill, kNumbered, kAnimation, kVideo, kStream };

// An output as the command line names it: where it goes, in what format, and what it holds.
struct OutputTarget {
  std::string name;
  FileFormat format = FileFormat::kPng;
  Output kind = Output::kStill;
};

// How frames follow each other in a GIF or a video, and what their alpha is.
struct Timing {
  int gifDelay = 8;  // hundredths of a second
  FrameRate rate{25};
  // Frames hold premultiplied alpha, written straight into a PNG or video that keeps it;
  // else they are opaque.
  bool alpha = false;
  int frames = 0;  // how many the output gets; 0: not known
  FieldOrder fields = FieldOrder::kProgressive;
  CodecQuality quality{};  // a video's
  int codecThreads = 0;    // threads a video's codec compresses with; 0: one per core
};

// A frame's encoded bytes and the encoder's working memory, kept with the frame's buffer and
// reused by the frames that follow in it.
struct Encoded {
  std::vector<uint8_t> bytes, work;
};

class FrameWriter {
 public:
  virtual ~FrameWriter() = default;
  // Frame k's bytes from its picture, which it may change in place (to straight alpha, sparing
  // a copy of every frame in flight). Empty when encoded, else why not. Safe to call for
  // different frames at once.
  virtual std::string Encode(int k, Picture& frame, Encoded& encoded) = 0;
  // Encoder threads worth running: a writer whose encoding is serial gains nothing from more.
  virtual int EncoderThreads(int available) const { return available; }
  // Frame k, in order from 0, after its Encode. Empty when written, else why not.
  virtual std::string Write(int k, const Picture& frame, const Encoded& encoded) = 0;
  // After the last frame: completes the output. Nothing is left in place of a failed one.
  virtual std::string Finish() = 0;
};

// One still picture, PNG or JPEG by the name's extension. Empty, or why it was not written.
std::string WritePicture(const std::string& name, const Picture& picture);
// A grey map as a 16-bit PNG, in place only when complete.
std::string WriteGreyMap(const std::string& name, const GreyMap& map);

// What the name asks for, in format when one is given, else by the name's extension; empty
// error when it makes sense. A pattern holds one %d conversion and names still pictures; "-"
// is standard output (by its extension, one PNG); .webm, .mov and .mp4 are videos, .y4m and
// .rgba frame streams.
std::string ParseOutput(const std::string& name, std::optional<FileFormat> format, OutputTarget& target);

// For a target ParseOutput made.
std::unique_ptr<FrameWriter> MakeFrameWriter(const OutputTarget& target, const Timing& timing);

// One picture through every stage on this thread, as the whole output.
std::string WriteOnly(FrameWriter& writer, Picture& picture);

}  // namespace mirq_tool
