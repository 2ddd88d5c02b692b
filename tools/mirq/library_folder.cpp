#include "library_folder.h"

#include <algorithm>
#include <cstdlib>

namespace mirq_tool {

std::filesystem::path DefaultLibraryFolder() {
  if (const char* folder = std::getenv("MIRQ_APP_DIR")) return folder;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  // Relative to the program: the build system knows both places.
  for (const char* relative : {MIRQ_INSTALLED_LIBRARY, MIRQ_BUILD_TREE_LIBRARY}) {
    const std::filesystem::path candidate = (program / relative).lexically_normal();
    if (std::filesystem::is_directory(candidate, error)) return candidate;
  }
  return program;
}

std::filesystem::path LibraryFolder(const std::string& chosen) {
  return chosen.empty() ? DefaultLibraryFolder() : std::filesystem::path(chosen);
}

std::filesystem::path FindFile(const std::string& argument, const std::string& library) {
  std::error_code error;
  if (std::filesystem::exists(argument, error)) return argument;
  std::string relative = argument;
  std::replace(relative.begin(), relative.end(), '\\', '/');
  const std::filesystem::path inLibrary = LibraryFolder(library) / relative;
  return std::filesystem::exists(inLibrary, error) ? inLibrary : std::filesystem::path(argument);
}

}  // namespace mirq_tool
