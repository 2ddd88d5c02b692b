#include "library/library_path.h"

#include <cstring>
#include <cwchar>

#include "platform/paths.h"
#include "platform/resolved_path.h"
#include "platform/text.h"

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

bool IsControl(wchar_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

// Marks that reorder the text around them, and separators that break it across lines.
bool ShowsAsOtherText(wchar_t c) {
  return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) ||
         c == 0x2028 || c == 0x2029;
}

std::wstring Code(wchar_t c) {
  wchar_t text[16];
  std::swprintf(text, 16, L"U+%04X", static_cast<unsigned>(c));
  return text;
}

bool Refuse(std::wstring* reason, std::wstring why) {
  if (reason) *reason = std::move(why);
  return false;
}

}  // namespace

std::optional<std::filesystem::path> PathInLibrary(std::wstring_view relative) {
  if (IsAbsoluteLibraryPath(relative) || ClimbsOut(relative)) return std::nullopt;
  const std::filesystem::path full = ToFsPath(ResolveLibraryPath(relative));
  // Every link on the way is followed, so one that points elsewhere shows.
  if (!ResolvesInside(full, ToFsPath(ApplicationFolder()))) return std::nullopt;
  return full;
}

FolderHandle OpenFolderInLibrary(std::wstring_view relative, std::wstring& reason) {
  const std::optional<std::filesystem::path> full = PathInLibrary(relative);
  if (!full) {
    reason = std::wstring(relative) + L" leads out of the library";
    return {};
  }
  FolderHandle folder(*full);
  if (!folder.ok()) {
    reason = std::wstring(relative) + L": " + Utf8ToWide(std::strerror(folder.error()));
    return folder;
  }
  // Checked again on what was opened: a link may have changed since the path was looked at.
  const std::optional<std::filesystem::path> real = RealPathOf(folder.fd());
  if (!real || !ResolvesInside(*real, ToFsPath(ApplicationFolder()))) {
    reason = std::wstring(relative) + L" leads out of the library";
    return {};
  }
  return folder;
}

bool IsPlainName(std::wstring_view name, std::wstring* reason) {
  if (name.empty()) return Refuse(reason, L"the name is empty");
  if (name == L"." || name == L"..") return Refuse(reason, L"'.' and '..' name every folder's own entries");
  for (wchar_t c : name) {
    if (IsSeparator(c)) return Refuse(reason, L"a name holds no '/' or '\\'");
    if (IsControl(c)) return Refuse(reason, L"it holds the control character " + Code(c));
    if (ShowsAsOtherText(c))
      return Refuse(reason, L"it holds " + Code(c) + L", which makes a listing show it as other text");
  }
  return true;
}

std::wstring ShownName(std::wstring_view name) {
  std::wstring shown;
  for (wchar_t c : name) shown += IsControl(c) || ShowsAsOtherText(c) ? Code(c) : std::wstring(1, c);
  return shown;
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
