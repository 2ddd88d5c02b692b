#include "library_folder.h"

#include <algorithm>
#include <cstdlib>
#include <strings.h>
#include <vector>

namespace mirq_tool {
namespace {

// Far more entries than any library holds: a folder named by mistake (a home folder) is not
// walked to its end.
constexpr int kMostEntriesSearched = 20000;
constexpr size_t kMostSuggestions = 5;

bool EndsWithPath(const std::string& path, const std::string& tail) {
  if (tail.empty() || path.size() < tail.size()) return false;
  const size_t at = path.size() - tail.size();
  return (at == 0 || path[at - 1] == '/') && strcasecmp(path.c_str() + at, tail.c_str()) == 0;
}

// Library paths (with '\\', as the engine writes them) of the files whose path ends with tail.
std::vector<std::string> PathsEndingWith(const std::filesystem::path& root, const std::string& tail) {
  std::vector<std::string> found;
  std::error_code error;
  int entries = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       !error && it != std::filesystem::recursive_directory_iterator() && ++entries < kMostEntriesSearched;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    std::string relative = it->path().lexically_relative(root).generic_string();
    if (!EndsWithPath(relative, tail)) continue;
    std::replace(relative.begin(), relative.end(), '/', '\\');
    found.push_back(relative);
  }
  std::sort(found.begin(), found.end());
  if (found.size() > kMostSuggestions) found.resize(kMostSuggestions);
  return found;
}

}  // namespace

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

std::string NoSuchFile(const std::string& argument, const std::string& library) {
  std::string tail = argument;
  std::replace(tail.begin(), tail.end(), '\\', '/');
  const std::vector<std::string> found = PathsEndingWith(LibraryFolder(library), tail);
  std::string said = argument + ": no such file, here or in the library";
  for (size_t i = 0; i < found.size(); ++i)
    said += (i == 0 ? "; did you mean " : i + 1 == found.size() ? " or " : ", ") + found[i];
  return said + (found.empty() ? "" : "?");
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
