#include "import/texture_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "gfx/image_codec.h"
#include "library/library_path.h"
#include "platform/exclusive_files.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/text.h"

namespace mirq {
namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kCaption = L"Mesh";
constexpr const wchar_t* kPictureFolder = L"images";
// As copies of library files are numbered: sea.png, sea(1).png, ...
constexpr int kNumberedNames = 10000;

std::wstring Numbered(const std::wstring& name, int n) {
  if (n == 0) return name;
  const size_t dot = name.rfind(L'.');
  const std::wstring suffix = L"(" + std::to_wstring(n) + L")";
  return dot == std::wstring::npos || dot == 0 ? name + suffix : name.substr(0, dot) + suffix + name.substr(dot);
}

// The bytes of the file called name in the folder, when it is a regular file there (a link is
// never followed); nothing otherwise.
std::optional<std::vector<uint8_t>> ReadInFolder(const FolderHandle& folder, const std::string& name) {
  const int fd = ::openat(folder.fd(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  std::optional<std::vector<uint8_t>> bytes;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && static_cast<uint64_t>(status.st_size) <= kMaxUserFileBytes) {
    bytes.emplace(static_cast<size_t>(status.st_size));
    size_t done = 0;
    while (done < bytes->size()) {
      const ssize_t n = ::read(fd, bytes->data() + done, bytes->size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    bytes->resize(done);
  }
  ::close(fd);
  return bytes;
}

bool Exists(const FolderHandle& folder, const std::string& name) {
  struct stat status {};
  return ::fstatat(folder.fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// Writes bytes under the first free numbered name, or finds them there already; the name, or
// nothing when the picture cannot be written.
std::optional<std::wstring> StoreOnce(const FolderHandle& folder, const std::wstring& name,
                                      const std::vector<uint8_t>& bytes) {
  for (int n = 0; n < kNumberedNames; ++n) {
    const std::wstring candidate = Numbered(name, n);
    const std::string file = WideToUtf8(candidate);
    if (const auto there = ReadInFolder(folder, file); there && *there == bytes)
      return candidate;  // this picture, placed by an earlier import
    if (Exists(folder, file)) continue;  // another picture, or what is no picture file
    NewFile picture(folder.fd(), file, 0644);
    if (!picture.opened()) return std::nullopt;
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t written = ::write(picture.fd(), bytes.data() + done, bytes.size() - done);
      if (written <= 0) return std::nullopt;
      done += static_cast<size_t>(written);
    }
    const int named = picture.nameExclusively(file);
    if (named == 0) return candidate;
    if (named != EEXIST) return std::nullopt;
    --n;  // taken meanwhile: look at what took it
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::wstring> PlaceTexture(const TextureSource& picture) {
  const std::wstring name = FileNameOf(picture.libraryPath);
  std::error_code error;
  if (const std::optional<fs::path> images = PathInLibrary(kPictureFolder)) fs::create_directories(*images, error);
  std::wstring reason;
  const FolderHandle folder = OpenFolderInLibrary(kPictureFolder, reason);
  if (!folder.ok()) {
    ShowMessage((picture.libraryPath + L" is not in the library").c_str(), kCaption);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes = picture.bytes;
  if (!picture.embedded && !picture.file.empty()) {
    std::string why;
    if (!ReadRegularFile(picture.file, kMaxUserFileBytes, bytes, &why)) bytes.clear();
  }
  if (bytes.empty()) {
    // Found nowhere beside the model: the library's own picture of that name, if it has one.
    std::string why;
    if (!gfx::DecodeImageFile(folder.path() / ToFsPath(name), &why))
      ShowMessage((L"Could not find texture file " + name).c_str(), kCaption);
    return picture.libraryPath;
  }
  const std::optional<std::wstring> stored = StoreOnce(folder, name, bytes);
  if (!stored) {
    ShowMessage((L"Could not write texture file " + picture.libraryPath).c_str(), kCaption);
    return picture.libraryPath;
  }
  return std::wstring(kPictureFolder) + L"\\" + *stored;
}

}  // namespace mirq
