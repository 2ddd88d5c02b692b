// Opening files that users name. Only regular files are opened: a folder, a device or a FIFO
// is refused at once without blocking, and so is a file larger than the caller allows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mirq {

// Far beyond any library file or picture; the usual cap for files that content names.
inline constexpr uint64_t kMaxUserFileBytes = uint64_t{1} << 30;

// A descriptor open for reading on a regular file of at most maxBytes; -1 with errno set
// otherwise (ENOENT, EISDIR for a folder, EINVAL for any other special file, EFBIG).
int OpenRegularFile(const std::filesystem::path& path, uint64_t maxBytes);

// The reason for the errno OpenRegularFile left, as a message can show it.
std::string OpenFailureReason(int error);

// The whole file, at most maxBytes of it; false and the reason in *error otherwise.
bool ReadRegularFile(const std::filesystem::path& path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
                     std::string* error);

}  // namespace mirq
