// Why an effect file did not load, as far as the tool's own reading can tell, and what a loaded
// effect names that the library lacks.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class CEffectInf;

namespace mirq_tool {

class EngineMessages;

// Why the effect file named (as on the command line) did not load: "NAME: reason".
// The engine's own messages are the last resort.
std::string LoadFailure(const std::string& named, const std::string& library, EngineMessages& messages);

// Pictures the loaded effect's materials show that are neither in the library nor embedded.
std::vector<std::string> MissingPictures(CEffectInf* effect, const std::string& named, const std::string& library);

}  // namespace mirq_tool
