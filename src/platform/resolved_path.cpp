#include "platform/resolved_path.h"

#include <system_error>

#include "platform/paths.h"

namespace mirq {

bool ResolvesInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
  if (error) return false;
  const std::filesystem::path root = std::filesystem::weakly_canonical(folder, error);
  if (error) return false;
  auto p = real.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (r->empty()) continue;  // the folder's trailing separator
    if (p == real.end() || *p != *r) return false;
  }
  return true;
}

bool StaysInLibrary(std::wstring_view libraryPath) {
  if (IsAbsoluteLibraryPath(libraryPath)) return true;
  return ResolvesInside(ToFsPath(ResolveLibraryPath(libraryPath)), ToFsPath(ApplicationFolder()));
}

}  // namespace mirq
