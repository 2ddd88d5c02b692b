// Reading whole files that come from users. Only regular files are read: a folder, a device or
// a FIFO is refused at once without blocking, and so is a file larger than the caller allows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mirq {

// A descriptor open for reading on a regular file; -1 with errno set for anything else
// (ENOENT, EISDIR for a folder, EINVAL for any other special file).
int OpenRegularFile(const std::filesystem::path& path);

// The whole file, at most maxBytes of it; false and the reason in *error otherwise.
bool ReadRegularFile(const std::filesystem::path& path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
                     std::string* error);

}  // namespace mirq
