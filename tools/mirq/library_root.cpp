#include "library_root.h"

#include <mirq/mirq.h>

#include <system_error>

#include "command.h"

namespace mirq_tool {

std::string UseLibraryRoot(const std::filesystem::path& root) {
  std::error_code error;
  if (!std::filesystem::is_directory(root, error))
    return root.string() + (std::filesystem::exists(root, error) ? ": not a folder" : ": no such folder");
  const std::filesystem::path absolute = std::filesystem::absolute(root, error);
  if (error || MirqSetApplicationFolder(Widen(absolute.string()).c_str()) != S_OK)
    return "cannot use library folder " + root.string();
  return {};
}

}  // namespace mirq_tool
