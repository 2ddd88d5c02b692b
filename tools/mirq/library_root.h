// The library folder a command works on, made the engine's application folder.
#pragma once

#include <filesystem>
#include <string>

namespace mirq_tool {

// Empty when root is a library (a folder holding at least one of the category folders) and
// the engine now works in it, else why not.
std::string UseLibraryRoot(const std::filesystem::path& root);

}  // namespace mirq_tool
