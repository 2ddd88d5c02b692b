#include "output/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>

namespace mirq_tool {
namespace {

// Temporaries in progress, readable from a signal handler: fixed slots, no allocation.
constexpr size_t kSlots = 4, kPathMax = 4096;
std::array<std::array<char, kPathMax>, kSlots> pending{};

void Track(const std::string& path) {
  for (auto& slot : pending)
    if (slot[0] == '\0' && !path.empty() && path.size() < kPathMax) {
      // The first character last: the handler never sees half a path.
      std::memcpy(slot.data() + 1, path.c_str() + 1, path.size());
      std::atomic_signal_fence(std::memory_order_release);
      slot[0] = path[0];
      return;
    }
}

void Untrack(const std::string& path) {
  for (auto& slot : pending)
    if (path == slot.data()) slot[0] = '\0';
}

void RemovePendingAndDie(int signal) {
  for (auto& slot : pending)
    if (slot[0] != '\0') unlink(slot.data());
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Makes a new file "<base>XXXXXX" and tracks its name before it exists, so that a signal that
// arrives while it is made still removes it. -1 with errno when none can be made.
int CreateTracked(const std::string& base, std::string& path) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<size_t> letter(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = base;
    for (int i = 0; i < 6; ++i) path += kLetters[letter(random)];
    Track(path);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    const int error = errno;
    Untrack(path);
    errno = error;
    if (error != EEXIST) return -1;
  }
  return -1;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool WritesInPlace(const std::string& target) {
  struct stat info {};
  return target == "-" || (stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode));
}

std::unique_ptr<OutputFile> OutputFile::Open(const std::string& target, std::string& error) {
  if (target == "-") {
    // Picture bytes would garble the terminal.
    if (isatty(STDOUT_FILENO)) {
      error = "standard output is a terminal; redirect it or name a file";
      return nullptr;
    }
    return std::unique_ptr<OutputFile>(new OutputFile("standard output", "", stdout));
  }
  if (WritesInPlace(target)) {
    FILE* file = std::fopen(target.c_str(), "wb");
    if (file) return std::unique_ptr<OutputFile>(new OutputFile(target, "", file));
    error = "cannot write " + target + ": " + std::strerror(errno);
    return nullptr;
  }
  const std::filesystem::path path(target);
  std::string temporary;
  const int fd = CreateTracked((path.parent_path() / ("." + path.filename().string() + ".")).string(), temporary);
  if (fd < 0) {
    error = "cannot write " + target + ": " + std::strerror(errno);
    return nullptr;
  }
  fchmod(fd, NewFileMode());
  FILE* file = fdopen(fd, "wb");
  if (!file) {
    error = "cannot write " + target + ": " + std::strerror(errno);
    close(fd);
    unlink(temporary.c_str());
    Untrack(temporary);
    return nullptr;
  }
  return std::unique_ptr<OutputFile>(new OutputFile(target, temporary, file));
}

OutputFile::OutputFile(std::string target, std::string temporary, FILE* file)
    : target_(std::move(target)), temporary_(std::move(temporary)), file_(file) {}

OutputFile::~OutputFile() {
  if (file_ && file_ != stdout) std::fclose(file_);
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    Untrack(temporary_);
  }
}

bool OutputFile::Write(const void* bytes, size_t length) {
  if (error_ == 0 && std::fwrite(bytes, 1, length, file_) != length) error_ = errno ? errno : EIO;
  return error_ == 0;
}

std::string OutputFile::Failure(int error) const { return "cannot write " + target_ + ": " + std::strerror(error); }

std::string OutputFile::WriteError() const { return error_ ? Failure(error_) : std::string(); }

std::string OutputFile::Commit() {
  if (error_ == 0 && std::fflush(file_) != 0) error_ = errno;
  FILE* file = file_;
  file_ = nullptr;
  if (file != stdout && std::fclose(file) != 0 && error_ == 0) error_ = errno;
  if (error_ != 0) return Failure(error_);
  if (temporary_.empty()) return {};
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return Failure(errno);
  Untrack(temporary_);
  temporary_.clear();
  return {};
}

void RemoveTemporariesOnSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, RemovePendingAndDie);
}

}  // namespace mirq_tool
