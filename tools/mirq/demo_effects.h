// The example effects of the default library, built through the API as a host builds them.
#pragma once

#include <string>
#include <vector>

namespace mirq_tool {

// Saves each example effect under effect\Demo of the application folder; returns the library
// paths written, or an empty list and the reason.
std::vector<std::wstring> SaveDemoEffects(std::string& error);

}  // namespace mirq_tool
