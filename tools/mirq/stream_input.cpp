#include "stream_input.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace mirq_tool {
namespace {

// A writer gets this long to start and between its writes.
constexpr int kQuietSeconds = 5;
// More than any channel's picture or video needs; a device without end stops here.
constexpr size_t kLargestCopy = size_t{256} << 20;

bool WriteAll(int fd, const char* bytes, size_t length) {
  while (length > 0) {
    const ssize_t put = write(fd, bytes, length);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put, length -= static_cast<size_t>(put);
  }
  return true;
}

}  // namespace

std::string StreamInput::Open(const std::string& file) {
  file_ = file;
  struct stat info {};
  if (stat(file.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};  // the reader says what is wrong
  if (S_ISDIR(info.st_mode)) return file + ": " + std::strerror(EISDIR);
  // Opening a pipe without O_NONBLOCK waits for its writer; its first bytes are waited for below.
  const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return file + ": " + std::strerror(errno);
  std::string error = Copy(fd);
  close(fd);
  if (!error.empty()) copy_.Discard();
  return error;
}

std::string StreamInput::Copy(int fd) {
  const std::string folder = std::filesystem::temp_directory_path().string();
  const std::string name = std::filesystem::path(file_).filename().string();
  RemoveLeftoverTemporaries(folder, name);
  if (!copy_.Make(folder, name, false)) return "cannot copy " + file_ + ": " + std::strerror(errno);
  std::vector<char> buffer(1 << 16);
  size_t copied = 0;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    const int polled = poll(&ready, 1, kQuietSeconds * 1000);
    if (polled < 0 && errno == EINTR) continue;
    if (polled == 0)
      return file_ + ": nothing came for " + std::to_string(kQuietSeconds) + " seconds" +
             (copied == 0 ? " (no program writes to it?)" : "");
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got == 0) return {};  // the writer closed it
    if (got < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return file_ + ": " + std::strerror(errno);
    }
    copied += static_cast<size_t>(got);
    if (copied > kLargestCopy) return file_ + ": more than " + std::to_string(kLargestCopy >> 20) + " MB; not read";
    if (!WriteAll(copy_.fd(), buffer.data(), static_cast<size_t>(got)))
      return "cannot copy " + file_ + ": " + std::strerror(errno);
  }
}

std::string StreamInput::Named(std::string reason) const {
  if (!copy_.made()) return reason;
  const std::string& copy = copy_.path();
  for (size_t at = reason.find(copy); at != std::string::npos; at = reason.find(copy, at + file_.size()))
    reason.replace(at, copy.size(), file_);
  return reason;
}

}  // namespace mirq_tool
