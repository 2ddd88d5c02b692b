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

}  // namespace

int OpenRegularFile(const std::filesystem::path& path) {
  // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const int reason = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = reason;
    return -1;
  }
  // Regular files never block; clear the flag so later reads behave as usual.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool ReadRegularFile(const std::filesystem::path& path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
                     std::string* error) {
  const Descriptor file{OpenRegularFile(path)};
  if (file.fd < 0) {
    const std::string reason = errno == EINVAL ? "not a regular file" : std::strerror(errno);
    return Fail(error, "cannot open " + path.string() + ": " + reason);
  }
  struct stat status {};
  if (::fstat(file.fd, &status) != 0) return Fail(error, "cannot read " + path.string() + ": " + std::strerror(errno));
  const auto size = static_cast<uint64_t>(status.st_size);
  if (size > maxBytes)
    return Fail(error, path.string() + " is larger than " + std::to_string(maxBytes) + " bytes");
  bytes.resize(static_cast<size_t>(size));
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
