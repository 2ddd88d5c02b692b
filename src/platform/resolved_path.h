// Where a path leads once its symbolic links are followed: a library folder or file may be a
// link, and what is written or packed through it must not land or come from elsewhere.
#pragma once

#include <filesystem>
#include <string_view>

namespace mirq {

// Whether path, every link on it followed, lies inside folder (or is folder). The part of the
// path that does not exist yet counts as written.
bool ResolvesInside(const std::filesystem::path& path, const std::filesystem::path& folder);

// Whether a library path stays in the application folder once its links are followed. An
// absolute path is one the host named itself and is taken as it is.
bool StaysInLibrary(std::wstring_view libraryPath);

}  // namespace mirq
