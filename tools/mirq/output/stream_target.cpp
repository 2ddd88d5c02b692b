#include "output/stream_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace mirq_tool {
namespace {

// How long a pipe may wait for its reader: enough for a program started beside the tool.
constexpr auto kReaderWait = std::chrono::seconds(2);
constexpr auto kReaderPoll = std::chrono::milliseconds(20);
constexpr int kPipeBytes = 1 << 20;

// A pipe opened without waiting fails with ENXIO until a program opens it to read.
int OpenPipe(const std::string& target) {
  const auto deadline = std::chrono::steady_clock::now() + kReaderWait;
  for (;;) {
    const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 || errno != ENXIO || std::chrono::steady_clock::now() >= deadline) return fd;
    std::this_thread::sleep_for(kReaderPoll);
  }
}

// What keeps the target from being written, or nothing.
const char* Refusal(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  if (S_ISBLK(info.st_mode)) return "it is a disk device; the tool writes no disks";
  if (S_ISSOCK(info.st_mode)) return "it is a socket";
  return nullptr;
}

}  // namespace

void WidenPipe(FILE* stream) {
  const int fd = fileno(stream);
  struct stat info {};
  // Refused past the system's limit for pipes (fs.pipe-max-size): the pipe keeps its size.
  if (fd >= 0 && fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode)) fcntl(fd, F_SETPIPE_SZ, kPipeBytes);
}

bool WritesInPlace(const std::string& target) {
  struct stat info {};
  return target == "-" || (stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode));
}

FILE* OpenStreamTarget(const std::string& target, std::string& error) {
  const std::string cannot = "cannot write " + target + ": ";
  struct stat info {};
  if (stat(target.c_str(), &info) != 0) {
    error = cannot + std::strerror(errno);
    return nullptr;
  }
  if (const char* refusal = Refusal(info)) {
    error = cannot + refusal;
    return nullptr;
  }
  const bool pipe = S_ISFIFO(info.st_mode);
  // Without O_NONBLOCK a device such as a modem line may wait for ever to open.
  const int fd = pipe ? OpenPipe(target) : open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = cannot + (pipe && errno == ENXIO ? "no program is reading the pipe" : std::strerror(errno));
    return nullptr;
  }
  // Picture bytes would garble the terminal.
  if (isatty(fd)) {
    close(fd);
    error = cannot + "it is a terminal";
    return nullptr;
  }
  // Once open, writes wait for the reader as any pipe's do.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FILE* file = fdopen(fd, "wb");
  if (!file) {
    error = cannot + std::strerror(errno);
    close(fd);
  }
  return file;
}

}  // namespace mirq_tool
