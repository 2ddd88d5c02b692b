#include "library/copy_into_folder.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/regular_file.h"
#include "platform/text.h"

namespace mirq {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxNumberedCopies = 10000;
constexpr const char* kPartial = ".partial";

// While a copy is under way in a folder it holds a shared lock on it; a copy that gets the
// folder to itself knows every hidden partial copy there is left from one that was killed.
class CopyLock {
 public:
  explicit CopyLock(const FolderHandle& folder) : fd_(folder.fd()) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) RemoveLeftovers(folder);
    ::flock(fd_, LOCK_SH);
  }
  ~CopyLock() { ::flock(fd_, LOCK_UN); }
  CopyLock(const CopyLock&) = delete;
  CopyLock& operator=(const CopyLock&) = delete;

 private:
  static void RemoveLeftovers(const FolderHandle& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder.path(), error)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with('.') && name.find(kPartial) != std::string::npos) fs::remove_all(entry.path(), error);
    }
  }
  int fd_;
};

// A name cut to at most bytes, at a whole UTF-8 character.
std::string Cut(const std::string& name, size_t bytes) {
  size_t keep = std::min(name.size(), bytes);
  while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return name.substr(0, keep);
}

std::string Reason(int error) { return std::strerror(error); }

// Tries the numbered names in turn with take, which answers 0, EEXIST for a taken name, or
// another errno that ends the search.
template <typename Take>
std::optional<std::wstring> TakeNumberedName(const std::wstring& stem, const std::wstring& extension,
                                             size_t longestName, std::string& reason, Take take) {
  for (int n = 0; n < kMaxNumberedCopies; ++n) {
    const std::wstring name = NumberedName(stem, extension, n);
    if (name.size() > longestName) {
      reason = "no name for the copy fits a library path";
      return std::nullopt;
    }
    const int error = take(WideToUtf8(name));
    if (error == 0) return name;
    if (error != EEXIST) {
      reason = Reason(error);
      return std::nullopt;
    }
  }
  reason = "every numbered name for the copy is taken";
  return std::nullopt;
}

std::optional<std::wstring> CopyFile(const fs::path& source, const FolderHandle& into, const std::wstring& stem,
                                     const std::wstring& extension, size_t longestName, std::string& reason) {
  const std::unique_ptr<NewFile> copy = UnnamedCopy(source, into, reason);
  if (!copy) return std::nullopt;
  return TakeNumberedName(stem, extension, longestName, reason,
                          [&](const std::string& name) { return copy->nameExclusively(name); });
}

std::optional<std::wstring> CopyFolder(const fs::path& source, const FolderHandle& into, const std::wstring& stem,
                                       size_t longestName, std::string& reason) {
  std::string partial = (into.path() / ("." + Cut(WideToUtf8(stem), 200) + kPartial + ".XXXXXX")).string();
  if (!::mkdtemp(partial.data())) {
    reason = Reason(errno);
    return std::nullopt;
  }
  std::error_code error;
  fs::copy(source, partial, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
  std::optional<std::wstring> name;
  if (error) {
    reason = error.message();
  } else {
    const std::string hidden = fs::path(partial).filename().string();
    name = TakeNumberedName(stem, L"", longestName, reason, [&](const std::string& candidate) {
      return RenameNoReplace(into.fd(), hidden, into.fd(), candidate, true);
    });
  }
  if (!name) fs::remove_all(partial, error);
  return name;
}

}  // namespace

std::wstring NumberedName(const std::wstring& stem, const std::wstring& extension, int n) {
  return stem + (n ? L"(" + std::to_wstring(n) + L")" : L"") + extension;
}

std::unique_ptr<NewFile> UnnamedCopy(const fs::path& source, const FolderHandle& into, std::string& reason) {
  const int from = OpenRegularFile(source, kMaxUserFileBytes);
  if (from < 0) {
    reason = OpenFailureReason(errno);
    return nullptr;
  }
  struct stat status {};
  ::fstat(from, &status);
  auto copy = std::make_unique<NewFile>(into.fd(), source.filename().string(), status.st_mode & 0777);
  int error = copy->opened() ? CopyContents(from, copy->fd()) : copy->error();
  if (error == 0 && ::fsync(copy->fd()) != 0) error = errno;
  ::close(from);
  if (error == 0) return copy;
  reason = Reason(error);
  return nullptr;
}

std::optional<std::wstring> CopyIntoFolder(const fs::path& source, bool isFolder, const FolderHandle& into,
                                           const std::wstring& stem, const std::wstring& extension, size_t longestName,
                                           std::string& reason) {
  const CopyLock lock(into);
  return isFolder ? CopyFolder(source, into, stem, longestName, reason)
                  : CopyFile(source, into, stem, extension, longestName, reason);
}

}  // namespace mirq
