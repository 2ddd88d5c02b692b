#include "library_root.h"

#include <mirq/mirq.h>

#include <system_error>

#include "command.h"

namespace mirq_tool {
namespace {

constexpr const char* kCategoryFolders[] = {"effect", "object", "material", "path", "light", "media"};

bool HoldsACategoryFolder(const std::filesystem::path& root) {
  std::error_code error;
  for (const char* folder : kCategoryFolders)
    if (std::filesystem::is_directory(root / folder, error)) return true;
  return false;
}

}  // namespace

std::string UseLibraryRoot(const std::filesystem::path& root) {
  std::error_code error;
  if (!std::filesystem::is_directory(root, error))
    return root.string() + (std::filesystem::exists(root, error) ? ": not a folder" : ": no such folder");
  if (!HoldsACategoryFolder(root))
    return root.string() + ": not a library (it holds none of effect, object, material, path, light, media)";
  const std::filesystem::path absolute = std::filesystem::absolute(root, error);
  if (error || MirqSetApplicationFolder(Widen(absolute.string()).c_str()) != S_OK)
    return "cannot use library folder " + root.string();
  return {};
}

}  // namespace mirq_tool
