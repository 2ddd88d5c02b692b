#include "view_messages.h"

#include <mirq/mirq.h>

#include "command.h"

namespace mirq_tool {
namespace {

constexpr size_t kKeptLines = 200;

}  // namespace

MessageLog::MessageLog() { MirqSetMessageHandler(&MessageLog::Receive, this); }

MessageLog::~MessageLog() { MirqSetMessageHandler(nullptr, nullptr); }

void MessageLog::Add(const std::string& line) {
  lines_.push_back(line);
  if (lines_.size() > kKeptLines) lines_.pop_front();
}

void MessageLog::Receive(const wchar_t* text, const wchar_t* caption, void* self) {
  const std::string captionText = caption ? Narrow(caption) : std::string();
  const std::string body = text ? Narrow(text) : std::string();
  static_cast<MessageLog*>(self)->Add(captionText.empty() ? body : captionText + ": " + body);
}

}  // namespace mirq_tool
