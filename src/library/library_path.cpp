#include "library/library_path.h"

#include <system_error>

#include "platform/paths.h"

namespace mirq {
namespace {

bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

bool ClimbsOut(std::wstring_view relative) {
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = start;
    while (end < relative.size() && !IsSeparator(relative[end])) ++end;
    if (relative.substr(start, end - start) == L"..") return true;
    start = end + 1;
  }
  return false;
}

bool Within(const std::filesystem::path& path, const std::filesystem::path& root) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (r->empty()) continue;  // the root's trailing separator
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> PathInLibrary(std::wstring_view relative) {
  if (IsAbsoluteLibraryPath(relative) || ClimbsOut(relative)) return std::nullopt;
  std::error_code error;
  const std::filesystem::path root = std::filesystem::weakly_canonical(ToFsPath(ApplicationFolder()), error);
  if (error) return std::nullopt;
  const std::filesystem::path full = ToFsPath(ResolveLibraryPath(relative));
  // Resolves every link on the way, so one that points elsewhere shows.
  const std::filesystem::path real = std::filesystem::weakly_canonical(full, error);
  if (error || !Within(real, root)) return std::nullopt;
  return full;
}

bool IsPlainName(std::wstring_view name) {
  if (name.empty() || name == L"." || name == L"..") return false;
  for (wchar_t c : name)
    if (IsSeparator(c) || c < 0x20 || c == 0x7f) return false;
  return true;
}

std::wstring_view LastComponent(std::wstring_view path) {
  const size_t cut = path.find_last_of(L"/\\");
  return cut == std::wstring_view::npos ? path : path.substr(cut + 1);
}

std::wstring_view FolderPart(std::wstring_view path) {
  const size_t cut = path.find_last_of(L"/\\");
  return cut == std::wstring_view::npos ? std::wstring_view() : path.substr(0, cut + 1);
}

}  // namespace mirq
