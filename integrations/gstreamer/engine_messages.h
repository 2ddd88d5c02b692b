// The engine's user messages go to the "mirq" debug category; while a capture lives on a
// thread, the messages shown on that thread are also kept, so that an element error can say
// what the engine said.
#pragma once

#include <string>

namespace mirq_gst {

// Routes the engine's messages (process-wide) to the debug log.
void LogEngineMessages();

class EngineMessageCapture {
 public:
  EngineMessageCapture();
  ~EngineMessageCapture();
  EngineMessageCapture(const EngineMessageCapture&) = delete;
  EngineMessageCapture& operator=(const EngineMessageCapture&) = delete;

  void Add(const std::string& message);
  // The messages so far, one a line.
  const std::string& text() const { return text_; }

 private:
  EngineMessageCapture* outer_;
  std::string text_;
};

}  // namespace mirq_gst
