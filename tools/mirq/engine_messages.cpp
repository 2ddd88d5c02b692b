#include "engine_messages.h"

#include <utility>

#include <mirq/mirq.h>

#include "command.h"

namespace mirq_tool {

EngineMessages::EngineMessages() { MirqSetMessageHandler(Gather, this); }

EngineMessages::~EngineMessages() { MirqSetMessageHandler(nullptr, nullptr); }

void EngineMessages::Gather(const wchar_t* text, const wchar_t*, void* self) {
  static_cast<EngineMessages*>(self)->texts_.push_back(Narrow(text ? text : L""));
}

std::vector<std::string> EngineMessages::Take() { return std::exchange(texts_, {}); }

std::string EngineMessages::TakeJoined() {
  std::string joined;
  for (const std::string& text : Take()) joined += (joined.empty() ? "" : "; ") + text;
  return joined;
}

}  // namespace mirq_tool
