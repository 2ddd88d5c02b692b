#include "platform/exclusive_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <random>

namespace mirq {
namespace {

std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// A hidden name beside name that no one else is likely to choose. The name is cut at a whole
// UTF-8 character so that the hidden one still fits a file name.
std::string HiddenName(const std::string& name) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<size_t> letter(0, sizeof kLetters - 2);
  size_t keep = std::min<size_t>(name.size(), 200);
  while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  std::string hidden = "." + name.substr(0, keep) + ".";
  for (int i = 0; i < 6; ++i) hidden += kLetters[letter(random)];
  return hidden;
}

// The file system refuses the flag rather than the rename.
bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

constexpr int kNameAttempts = 100;

}  // namespace

FolderHandle::FolderHandle(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), error_(fd_ < 0 ? errno : 0) {}

FolderHandle::~FolderHandle() {
  if (fd_ >= 0) ::close(fd_);
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept : fd_(other.fd_), error_(other.error_) { other.fd_ = -1; }

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    error_ = other.error_;
    other.fd_ = -1;
  }
  return *this;
}

std::filesystem::path FolderHandle::path() const { return DescriptorPath(fd_); }

std::optional<std::filesystem::path> RealPathOf(int fd) {
  std::error_code error;
  std::filesystem::path real = std::filesystem::read_symlink(DescriptorPath(fd), error);
  if (error || !real.is_absolute()) return std::nullopt;
  return real;
}

int RenameNoReplace(int fromFolder, const std::string& from, int toFolder, const std::string& to, bool isFolder) {
  if (::renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  const int error = errno;
  if (!Unsupported(error) || isFolder) return error;
  // A second name for the file fails when to is taken, so nothing is replaced.
  if (::linkat(fromFolder, from.c_str(), toFolder, to.c_str(), 0) != 0) return errno;
  if (::unlinkat(fromFolder, from.c_str(), 0) != 0) {
    const int unlinkError = errno;
    ::unlinkat(toFolder, to.c_str(), 0);
    return unlinkError;
  }
  return 0;
}

int CopyContents(int from, int to) {
  bool inKernel = true;
  char buffer[1 << 16];
  for (;;) {
    ssize_t copied = 0;
    if (inKernel) {
      copied = ::copy_file_range(from, nullptr, to, nullptr, size_t{1} << 30, 0);
      if (copied < 0 && (errno == EXDEV || Unsupported(errno))) {
        inKernel = false;
        continue;
      }
    } else {
      copied = ::read(from, buffer, sizeof buffer);
      for (ssize_t done = 0; copied > 0 && done < copied;) {
        const ssize_t wrote = ::write(to, buffer + done, static_cast<size_t>(copied - done));
        if (wrote < 0 && errno != EINTR) return errno;
        if (wrote > 0) done += wrote;
      }
    }
    if (copied < 0 && errno == EINTR) continue;
    if (copied < 0) return errno;
    if (copied == 0) return 0;
  }
}

NewFile::NewFile(int folder, const std::string& name, mode_t mode) : folder_(folder), hint_(name) {
  fd_ = ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
  if (fd_ >= 0) return;
  // EISDIR: a kernel without unnamed files; EOPNOTSUPP: a file system without them.
  if (errno != EISDIR && errno != EOPNOTSUPP) {
    error_ = errno;
    return;
  }
  for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
    standIn_ = HiddenName(name);
    fd_ = ::openat(folder, standIn_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    error_ = errno;
    standIn_.clear();
  }
}

NewFile::~NewFile() {
  if (!standIn_.empty()) ::unlinkat(folder_, standIn_.c_str(), 0);
  if (fd_ >= 0) ::close(fd_);
}

int NewFile::nameExclusively(const std::string& name) {
  if (fd_ < 0 || named_) return fd_ < 0 ? error_ : EEXIST;
  if (!standIn_.empty()) {
    const int error = RenameNoReplace(folder_, standIn_, folder_, name, false);
    if (error == 0) standIn_.clear();
    named_ = error == 0;
    return error;
  }
  if (::linkat(AT_FDCWD, DescriptorPath(fd_).c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) != 0) return errno;
  named_ = true;
  return 0;
}

int NewFile::nameReplacing(const std::string& name) {
  if (fd_ < 0 || named_) return fd_ < 0 ? error_ : EEXIST;
  // Only a rename replaces a file in one step, so an unnamed file first takes a hidden name.
  for (int attempt = 0; attempt < kNameAttempts && standIn_.empty(); ++attempt) {
    const std::string hidden = HiddenName(hint_);
    if (::linkat(AT_FDCWD, DescriptorPath(fd_).c_str(), folder_, hidden.c_str(), AT_SYMLINK_FOLLOW) == 0)
      standIn_ = hidden;
    else if (errno != EEXIST)
      return errno;
  }
  if (standIn_.empty()) return EEXIST;
  if (::renameat(folder_, standIn_.c_str(), folder_, name.c_str()) != 0) return errno;
  standIn_.clear();
  named_ = true;
  return 0;
}

}  // namespace mirq
