#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mirq {
namespace {

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

bool Fail(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return false;
}

int Refuse(int fd, int reason) {
  ::close(fd);
  errno = reason;
  return -1;
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& path, uint64_t maxBytes) {
  // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  if (::fstat(fd, &status) != 0) return Refuse(fd, errno);
  if (S_ISDIR(status.st_mode)) return Refuse(fd, EISDIR);
  if (!S_ISREG(status.st_mode)) return Refuse(fd, EINVAL);
  if (static_cast<uint64_t>(status.st_size) > maxBytes) return Refuse(fd, EFBIG);
  // The flag is left set: it changes nothing for a regular file, whose reads never wait.
  return fd;
}

std::string OpenFailureReason(int error) {
  if (error == EINVAL) return "not a regular file";
  if (error == EFBIG) return "larger than a library file can be";
  return std::strerror(error);
}

bool ReadRegularFile(const std::filesystem::path& path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
                     std::string* error) {
  const Descriptor file{OpenRegularFile(path, maxBytes)};
  if (file.fd < 0) return Fail(error, "cannot open " + path.string() + ": " + OpenFailureReason(errno));
  struct stat status {};
  if (::fstat(file.fd, &status) != 0) return Fail(error, "cannot read " + path.string() + ": " + std::strerror(errno));
  bytes.resize(static_cast<size_t>(status.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(file.fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Fail(error, "cannot read " + path.string() + ": " + std::strerror(errno));
    if (got == 0) break;  // the file shrank while it was read
    done += static_cast<size_t>(got);
  }
  bytes.resize(done);
  return true;
}

}  // namespace mirq
