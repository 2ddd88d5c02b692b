#include "platform/trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <system_error>

namespace mirq {
namespace {

namespace fs = std::filesystem;

std::optional<dev_t> DeviceOf(const fs::path& path, bool followLink = true) {
  struct stat info {};
  const int result = followLink ? stat(path.c_str(), &info) : lstat(path.c_str(), &info);
  if (result != 0) return std::nullopt;
  return info.st_dev;
}

fs::path HomeTrash() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "Trash";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : "/") / ".local/share/Trash";
}

// The nearest folder of path that exists, the path itself included.
fs::path ExistingAncestor(fs::path path) {
  std::error_code error;
  while (!fs::exists(path, error) && path.has_relative_path()) path = path.parent_path();
  return path;
}

// The mount point of the file system that holds folder: the last ancestor on the same device.
fs::path TopDirectory(const fs::path& folder, dev_t device) {
  fs::path top = folder;
  while (top.has_relative_path()) {
    const fs::path parent = top.parent_path();
    if (DeviceOf(parent) != device) break;
    top = parent;
  }
  return top;
}

// $topdir/.Trash/$uid when the administrator made $topdir/.Trash a shared trash (a real folder
// with the sticky bit), else $topdir/.Trash-$uid.
fs::path VolumeTrash(const fs::path& top) {
  const std::string uid = std::to_string(getuid());
  struct stat info {};
  const fs::path shared = top / ".Trash";
  if (lstat(shared.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX)) return shared / uid;
  return top / (".Trash-" + uid);
}

bool MakeTrashFolders(const fs::path& trash, std::string& reason) {
  for (const fs::path& folder : {trash, trash / "files", trash / "info"}) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      reason = folder.string() + ": " + std::strerror(errno);
      return false;
    }
  }
  return true;
}

// Percent-encodes everything but unreserved characters and '/', as the Path key asks.
std::string EncodePath(const std::string& path) {
  std::string out;
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

std::string LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// Claims a name in the trash by creating its info file exclusively: the first of name, name.2,
// name.3, ... that has neither a record nor an entry.
std::optional<std::string> ClaimInfo(const fs::path& trash, const std::string& name, const std::string& record,
                                     std::string& reason) {
  for (int n = 1; n < 10000; ++n) {
    const std::string candidate = n == 1 ? name : name + "." + std::to_string(n);
    std::error_code error;
    if (fs::exists(fs::symlink_status(trash / "files" / candidate, error))) continue;  // an entry without its record
    const fs::path info = trash / "info" / (candidate + ".trashinfo");
    const int fd = open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      reason = info.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
    const bool written = write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    if (close(fd) != 0 || !written) {
      reason = info.string() + ": " + std::strerror(errno);
      unlink(info.c_str());
      return std::nullopt;
    }
    return candidate;
  }
  reason = "no free name in " + trash.string();
  return std::nullopt;
}

}  // namespace

bool MoveToTrash(const fs::path& entry, std::string& reason) {
  std::error_code error;
  const fs::path absolute = fs::absolute(entry, error).lexically_normal();
  const std::optional<dev_t> device = DeviceOf(absolute, false);
  if (error || !device || !absolute.has_filename()) {
    reason = entry.string() + ": " + std::strerror(ENOENT);
    return false;
  }
  const fs::path home = HomeTrash();
  fs::path trash;
  std::string recorded;
  if (DeviceOf(ExistingAncestor(home)) == device) {
    trash = home;
    recorded = absolute.string();
  } else {
    const fs::path top = TopDirectory(absolute.parent_path(), *device);
    trash = VolumeTrash(top);
    recorded = absolute.lexically_relative(top).string();
  }
  fs::create_directories(trash.parent_path(), error);
  if (!MakeTrashFolders(trash, reason)) return false;
  const std::string record =
      "[Trash Info]\nPath=" + EncodePath(recorded) + "\nDeletionDate=" + LocalTimeNow() + "\n";
  const std::optional<std::string> name = ClaimInfo(trash, absolute.filename().string(), record, reason);
  if (!name) return false;
  const fs::path target = trash / "files" / *name;
  if (std::rename(absolute.c_str(), target.c_str()) != 0) {
    reason = absolute.string() + ": " + std::strerror(errno);
    unlink((trash / "info" / (*name + ".trashinfo")).c_str());
    return false;
  }
  return true;
}

}  // namespace mirq
