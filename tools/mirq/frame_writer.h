// Where rendered frames go: one picture, numbered pictures, or an animated GIF, chosen by the
// output name. Every frame reaches its file through FrameWriter::Add, in order.
#pragma once

#include <memory>
#include <string>

#include "image_output.h"

namespace mirq_tool {

enum class Output { kStill, kNumbered, kAnimation };

class FrameWriter {
 public:
  virtual ~FrameWriter() = default;
  // Frame k, in order from 0. Empty when written, else why it could not be.
  virtual std::string Add(const Picture& frame) = 0;
  // After the last frame: completes the output. Nothing is left in place of a failed one.
  virtual std::string Finish() = 0;
};

// One still picture, PNG or JPEG by the name's extension. Empty, or why it was not written.
std::string WritePicture(const std::string& name, const Picture& picture);

// What the name asks for; empty error when it makes sense. A pattern holds one %d conversion
// and ends in a still picture's extension; "-" is one PNG on standard output.
std::string ParseOutput(const std::string& name, Output& kind);

// For a name ParseOutput accepted. GIF frames are delay hundredths of a second apart.
std::unique_ptr<FrameWriter> MakeFrameWriter(const std::string& name, Output kind, int delay);

}  // namespace mirq_tool
