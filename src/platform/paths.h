// Library paths: the API speaks relative paths with backslashes (effect\Wipes\Curl.MIRQ);
// the filesystem gets UTF-8 with forward slashes. Both separators are accepted everywhere.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mirq {

class FieldText;

// The application folder, always ending in a separator.
const std::wstring& ApplicationFolder();
bool SetApplicationFolder(std::wstring_view folder);

// A path is absolute when it starts with '/' or names a drive (contains ":\").
bool IsAbsoluteLibraryPath(std::wstring_view path);

// A path that file content names, kept inside the library: an absolute path, or one that climbs
// out with "..", is cut to its part from the last library folder on (images\a.bmp) or else to
// its file name. Other relative paths come back as they are. Host paths never come here.
std::wstring LibraryPathFromContent(std::wstring_view path);
// The same, in place, for a zero-terminated field a reader has filled.
void KeepInLibrary(wchar_t* field, size_t capacity);
void KeepInLibrary(FieldText& field);

// Absolute paths unchanged; relative ones prefixed with the application folder.
std::wstring ResolveLibraryPath(std::wstring_view path);

std::filesystem::path ToFsPath(std::wstring_view path);
std::wstring FromFsPath(const std::filesystem::path& path);
std::wstring ToBackslashes(std::wstring path);

// The last path component, either separator.
std::wstring FileNameOf(std::wstring_view path);
// The last path component without everything from its last '.'.
std::wstring FileStemOf(std::wstring_view path);

}  // namespace mirq
