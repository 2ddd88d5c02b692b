// The messages the engine shows the user, gathered while a command runs so the tool prints them
// once, with the file they concern, instead of the engine's captions.
#pragma once

#include <string>
#include <vector>

namespace mirq_tool {

class EngineMessages {
 public:
  EngineMessages();
  ~EngineMessages();
  EngineMessages(const EngineMessages&) = delete;
  EngineMessages& operator=(const EngineMessages&) = delete;

  // Each message's text, without the caption, oldest first; the list starts over.
  std::vector<std::string> Take();
  // The texts taken and joined with "; ", empty when there are none.
  std::string TakeJoined();

 private:
  static void Gather(const wchar_t* text, const wchar_t* caption, void* self);
  std::vector<std::string> texts_;
};

}  // namespace mirq_tool
