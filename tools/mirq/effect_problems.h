// Why an effect file did not load, as far as the tool's own reading can tell, and what a loaded
// effect names that the library lacks.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class CEffectInf;

namespace mirq_tool {

// Gathers the messages the engine shows while alive, instead of letting it print them.
class EngineMessages {
 public:
  EngineMessages();
  ~EngineMessages();
  EngineMessages(const EngineMessages&) = delete;
  EngineMessages& operator=(const EngineMessages&) = delete;
  // Each message's text, without the engine's caption, oldest first.
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  static void Gather(const wchar_t* text, const wchar_t* caption, void* self);
  std::vector<std::string> texts_;
};

// Why the effect file named (as on the command line) did not load: "NAME: reason".
std::string LoadFailure(const std::string& named, const std::string& library, const EngineMessages& messages);

// Pictures the loaded effect's materials show that are neither in the library nor embedded.
std::vector<std::string> MissingPictures(CEffectInf* effect, const std::string& named, const std::string& library);

}  // namespace mirq_tool
