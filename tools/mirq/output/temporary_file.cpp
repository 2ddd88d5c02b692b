#include "output/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>

namespace mirq_tool {
namespace {

// Temporaries with a name, readable from a signal handler: fixed slots, no allocation.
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

std::string Prefix(const std::string& file) { return "." + file + "."; }

// "<folder>/.<file>.<pid>.XXXXXX" with fresh letters.
std::string HiddenName(const std::string& folder, const std::string& file) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<size_t> letter(0, sizeof kLetters - 2);
  std::string name = folder + "/" + Prefix(file) + std::to_string(getpid()) + ".";
  for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
  return name;
}

// Brings a file to a new hidden name, tracked before it exists so that a signal that arrives
// while it is made still removes it; make returns false with errno, EEXIST to try another.
template <typename Make>
bool UnderHiddenName(const std::string& folder, const std::string& file, std::string& name, Make make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = HiddenName(folder, file);
    Track(name);
    if (make(name)) return true;
    const int error = errno;
    Untrack(name);
    errno = error;
    if (error != EEXIST) return false;
  }
  return false;
}

// The process id in a leftover's name after its prefix, or 0 when the name is no leftover.
pid_t OwnerOf(const char* rest) {
  pid_t pid = 0;
  const char* c = rest;
  for (; *c >= '0' && *c <= '9' && pid < 100000000; ++c) pid = pid * 10 + (*c - '0');
  return c != rest && *c == '.' ? pid : 0;
}

}  // namespace

bool TemporaryFile::Make(const std::string& folder, const std::string& file, bool named) {
  Discard();
  folder_ = folder.empty() ? "." : folder;
  file_ = file;
  named_ = named;
  // Reached through /proc by writers that take a path and to give it a name in the end.
  if (!named && access("/proc/self/fd", X_OK) == 0) {
    fd_ = open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      path_ = "/proc/self/fd/" + std::to_string(fd_);
      return true;
    }
    // Named instead where the file system has no unnamed files.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
  }
  named_ = true;
  return UnderHiddenName(folder_, file_, path_, [this](const std::string& name) {
    fd_ = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd_ >= 0;
  });
}

bool TemporaryFile::Place(const std::string& target) {
  std::string name = path_;
  // linkat cannot replace a file: a hidden name first, renamed over the target.
  if (!named_ && !UnderHiddenName(folder_, file_, name, [this](const std::string& hidden) {
        return linkat(AT_FDCWD, path_.c_str(), AT_FDCWD, hidden.c_str(), AT_SYMLINK_FOLLOW) == 0;
      }))
    return false;
  if (std::rename(name.c_str(), target.c_str()) != 0) {
    const int error = errno;
    unlink(name.c_str());
    Untrack(name);
    errno = error;
    return false;
  }
  Untrack(name);
  close(fd_);
  fd_ = -1;
  path_.clear();
  return true;
}

void TemporaryFile::Discard() {
  if (fd_ < 0) return;
  close(fd_);
  fd_ = -1;
  if (named_) {
    unlink(path_.c_str());
    Untrack(path_);
  }
  path_.clear();
}

void RemoveLeftoverTemporaries(const std::string& folder, const std::string& file) {
  const std::string where = folder.empty() ? "." : folder, prefix = Prefix(file);
  DIR* listing = opendir(where.c_str());
  if (!listing) return;
  while (const dirent* entry = readdir(listing)) {
    if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
    const pid_t owner = OwnerOf(entry->d_name + prefix.size());
    if (owner > 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH)
      unlink((where + "/" + entry->d_name).c_str());
  }
  closedir(listing);
}

void RemoveTemporariesOnSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, RemovePendingAndDie);
}

}  // namespace mirq_tool
