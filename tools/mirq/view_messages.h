// The engine's messages while the viewer runs: kept for the window's message list instead of
// going to stderr.
#pragma once

#include <deque>
#include <string>

namespace mirq_tool {

class MessageLog {
 public:
  // Installs itself as the engine's message handler; the destructor restores the default.
  MessageLog();
  ~MessageLog();
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  // "caption: text", oldest first; the oldest go once there are too many to read.
  const std::deque<std::string>& lines() const { return lines_; }
  // A message of the viewer's own, shown with the engine's.
  void Add(const std::string& line);

 private:
  static void Receive(const wchar_t* text, const wchar_t* caption, void* self);
  std::deque<std::string> lines_;
};

}  // namespace mirq_tool
