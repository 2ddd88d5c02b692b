// Making and naming files so that processes working in one folder at once never replace each
// other's entries, and a process killed half-way leaves nothing under any name.
#pragma once

#include <sys/types.h>

#include <cerrno>

#include <filesystem>
#include <optional>
#include <string>

namespace mirq {

// An open folder that the *at calls work in: whatever is renamed or relinked after it was
// opened, names are looked up in the folder it was then.
class FolderHandle {
 public:
  FolderHandle() = default;
  explicit FolderHandle(const std::filesystem::path& folder);
  ~FolderHandle();
  FolderHandle(FolderHandle&& other) noexcept;
  FolderHandle& operator=(FolderHandle&& other) noexcept;

  bool ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  int error() const { return error_; }  // errno when not ok
  // A path into the open folder, for calls that take paths only.
  std::filesystem::path path() const;

 private:
  int fd_ = -1;
  int error_ = EBADF;
};

// Where an open descriptor really is, every link resolved; nothing when the system cannot say.
std::optional<std::filesystem::path> RealPathOf(int fd);

// Renames from to to, each relative to its folder descriptor, only while to names nothing: 0, or
// the errno (EEXIST when to is taken). Where the file system has no such rename, a file still
// gets it as link + unlink; a folder then stays where it was.
int RenameNoReplace(int fromFolder, const std::string& from, int toFolder, const std::string& to, bool isFolder);

// Copies what remains of from into to: 0 or the errno.
int CopyContents(int from, int to);

// A new file in a folder, without a name until it is given one, so a process killed before
// that leaves nothing. Where the file system makes no unnamed files, a hidden ".NAME.XXXXXX"
// stands in and is removed unless the file gets its name. The folder must stay open meanwhile.
class NewFile {
 public:
  NewFile(int folder, const std::string& name, mode_t mode);
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  bool opened() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  int error() const { return error_; }  // errno when not opened

  // Gives the file name only while name is free: 0 or the errno (EEXIST when taken). A file that
  // lost to a taken name can try another.
  int nameExclusively(const std::string& name);
  // Gives the file name, replacing in one step whatever had it: 0 or the errno.
  int nameReplacing(const std::string& name);

 private:
  int folder_;
  std::string hint_;
  int fd_ = -1;
  int error_ = 0;
  bool named_ = false;
  std::string standIn_;  // the hidden name the file has until it is named, if any
};

}  // namespace mirq
