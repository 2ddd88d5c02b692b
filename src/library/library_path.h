// Paths and names the host passes to the library operations. Each must stay inside the
// library root: no absolute path, no ".." component, no symbolic link that leads out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mirq {

// The place in the filesystem of a relative library path, or nothing when it would leave the
// root. The path itself need not exist yet; the folders it passes through must not lead out.
std::optional<std::filesystem::path> PathInLibrary(std::wstring_view relative);

// A name for a new or renamed entry: not empty, not "." or "..", no separator, no control
// character.
bool IsPlainName(std::wstring_view name);

// The part after the last separator, and the part up to and including it.
std::wstring_view LastComponent(std::wstring_view path);
std::wstring_view FolderPart(std::wstring_view path);

}  // namespace mirq
