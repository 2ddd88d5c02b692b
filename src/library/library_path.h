// Paths and names the host passes to the library operations. Each must stay inside the
// library root: no absolute path, no ".." component, no symbolic link that leads out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/exclusive_files.h"

namespace mirq {

// The place in the filesystem of a relative library path, or nothing when it would leave the
// root. The path itself need not exist yet; the folders it passes through must not lead out.
std::optional<std::filesystem::path> PathInLibrary(std::wstring_view relative);

// The folder at a relative library path, opened, when where it really is (every link resolved
// as it is opened) lies inside the root; else not ok(), and reason says why. What is made
// through the handle stays in the library whatever links change afterwards.
FolderHandle OpenFolderInLibrary(std::wstring_view relative, std::wstring& reason);

// A name for a new or renamed entry: not empty, not "." or "..", no separator, no control
// character and nothing that shows it as other text: no character that changes the direction
// of text and no line or paragraph separator. When not, reason (if given) says why.
bool IsPlainName(std::wstring_view name, std::wstring* reason = nullptr);

// The name as a message can show it: what IsPlainName refuses appears as its code, U+202E.
std::wstring ShownName(std::wstring_view name);

// The part after the last separator, and the part up to and including it.
std::wstring_view LastComponent(std::wstring_view path);
std::wstring_view FolderPart(std::wstring_view path);

}  // namespace mirq
