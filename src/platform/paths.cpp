#include "platform/paths.h"

#include <cstdlib>
#include <system_error>

#include "platform/text.h"

namespace mirq {
namespace {

bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

std::wstring WithTrailingSeparator(std::wstring folder) {
  if (folder.empty() || !IsSeparator(folder.back())) folder += L'/';
  return folder;
}

std::wstring DefaultApplicationFolder() {
  if (const char* env = std::getenv("MIRQ_APP_DIR"); env && *env) return WithTrailingSeparator(Utf8ToWide(env));
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return WithTrailingSeparator(FromFsPath(std::filesystem::current_path(error)));
  return WithTrailingSeparator(FromFsPath(exe.parent_path()));
}

std::wstring& FolderStorage() {
  static std::wstring folder = DefaultApplicationFolder();
  return folder;
}

}  // namespace

const std::wstring& ApplicationFolder() { return FolderStorage(); }

bool SetApplicationFolder(std::wstring_view folder) {
  // The folder and a relative path must still fit one path field together.
  if (folder.empty() || folder.size() >= 259) return false;
  FolderStorage() = WithTrailingSeparator(std::wstring(folder));
  return true;
}

bool IsAbsoluteLibraryPath(std::wstring_view path) {
  return (!path.empty() && path.front() == L'/') || path.find(L":\\") != std::wstring_view::npos;
}

std::wstring ResolveLibraryPath(std::wstring_view path) {
  if (IsAbsoluteLibraryPath(path)) return std::wstring(path);
  return ApplicationFolder() + std::wstring(path);
}

std::filesystem::path ToFsPath(std::wstring_view path) {
  std::wstring copy(path);
  for (wchar_t& c : copy)
    if (c == L'\\') c = L'/';
  return std::filesystem::path(WideToUtf8(copy));
}

std::wstring FromFsPath(const std::filesystem::path& path) { return Utf8ToWide(path.string()); }

std::wstring ToBackslashes(std::wstring path) {
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

std::wstring FileNameOf(std::wstring_view path) {
  size_t cut = path.find_last_of(L"/\\");
  return std::wstring(cut == std::wstring_view::npos ? path : path.substr(cut + 1));
}

std::wstring FileStemOf(std::wstring_view path) {
  std::wstring name = FileNameOf(path);
  size_t dot = name.rfind(L'.');
  return dot == std::wstring::npos ? name : name.substr(0, dot);
}

}  // namespace mirq
