#include "platform/paths.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <system_error>
#include <vector>

#include "platform/field_text.h"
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

// The folders of a library, as a path inside it begins.
constexpr std::wstring_view kLibraryFolders[] = {L"effect", L"object", L"material", L"path",
                                                 L"light",  L"media",  L"images"};

std::wstring_view LibraryFolderNamed(std::wstring_view name) {
  for (std::wstring_view folder : kLibraryFolders) {
    if (folder.size() != name.size()) continue;
    if (std::equal(folder.begin(), folder.end(), name.begin(),
                   [](wchar_t a, wchar_t b) { return a == static_cast<wchar_t>(std::towlower(b)); }))
      return folder;
  }
  return {};
}

std::vector<std::wstring_view> Components(std::wstring_view path) {
  std::vector<std::wstring_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of(L"/\\", start);
    if (end == std::wstring_view::npos) end = path.size();
    std::wstring_view part = path.substr(start, end - start);
    if (!part.empty() && part != L".") parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

// Whether ".." is a whole component. Looked for as text first: every object and material
// read from a file checks its paths, and few of them hold a "..".
bool HasClimb(std::wstring_view path) {
  for (size_t at = path.find(L".."); at != std::wstring_view::npos; at = path.find(L"..", at + 1)) {
    const bool starts = at == 0 || IsSeparator(path[at - 1]);
    const bool ends = at + 2 == path.size() || IsSeparator(path[at + 2]);
    if (starts && ends) return true;
  }
  return false;
}

// A path that is neither rooted nor climbs out stays as it is.
bool StaysAsItIs(std::wstring_view path) {
  const bool rooted = !path.empty() && IsSeparator(path.front());
  // A leading backslash is a root too once the filesystem sees it as '/', and so is "C:".
  const bool drive = path.size() >= 2 && path[1] == L':';
  return !rooted && !drive && !IsAbsoluteLibraryPath(path) && !HasClimb(path);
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

std::wstring LibraryPathFromContent(std::wstring_view path) {
  if (StaysAsItIs(path)) return std::wstring(path);
  const std::vector<std::wstring_view> parts = Components(path);
  const auto climb = std::find(parts.rbegin(), parts.rend(), std::wstring_view(L".."));
  // Only what follows the last "..": nothing before it can name a place inside the library.
  const size_t first = static_cast<size_t>(parts.rend() - climb);
  if (first >= parts.size()) return {};
  size_t from = parts.size() - 1;
  std::wstring_view folder;
  for (size_t i = parts.size() - 1; i-- > first;) {
    folder = LibraryFolderNamed(parts[i]);
    if (!folder.empty()) {
      from = i;
      break;
    }
  }
  std::wstring inside(folder.empty() ? parts[from] : folder);
  for (size_t i = from + 1; i < parts.size(); ++i) inside.append(L"\\").append(parts[i]);
  return inside;
}

void KeepInLibrary(wchar_t* field, size_t capacity) {
  // Read for every object and material: a path already inside is left without a copy.
  if (StaysAsItIs(field)) return;
  CopyToField(field, LibraryPathFromContent(field).c_str(), capacity);
}

void KeepInLibrary(FieldText& field) {
  if (!StaysAsItIs(field.view())) field.assign(LibraryPathFromContent(field.view()));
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
