#include "library/file_operations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cwchar>
#include <optional>
#include <system_error>

#include "gfx/image_codec.h"
#include "gfx/image_resample.h"
#include "library/copy_into_folder.h"
#include "library/library_path.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/trash.h"
#include "scene/media_file.h"

namespace mirq {
namespace {

namespace fs = std::filesystem;

constexpr int kThumbnailSize = 60;
// A relative path and its terminator fill one path field.
constexpr size_t kLongestPath = MIRQ_MAX_PATH - 1;
constexpr int kMaxNewFolders = 10000;

constexpr const wchar_t* kCaption = L"library";

long Refused(const std::wstring& why) {
  ShowMessage(why.c_str(), kCaption);
  return E_FAIL;
}

long Failed(const std::wstring& what, const std::string& reason) { return Refused(what + L": " + Utf8ToWide(reason)); }

std::wstring Quoted(std::wstring_view name) { return L"'" + ShownName(name) + L"'"; }

std::wstring TooLong(size_t length) {
  return L"the new path is " + std::to_wstring(length) + L" characters long; a library path holds " +
         std::to_wstring(kLongestPath);
}

std::optional<fs::path> Checked(const wchar_t* path) {
  if (!path) {
    Refused(L"no library path was given");
    return std::nullopt;
  }
  if (std::wcslen(path) > kLongestPath) {
    Refused(L"the path is longer than the " + std::to_wstring(kLongestPath) + L" characters a library path holds");
    return std::nullopt;
  }
  std::optional<fs::path> full = PathInLibrary(path);
  if (!full) Refused(ShownName(path) + L" is not in the library");
  return full;
}

bool CheckedName(const wchar_t* name) {
  std::wstring reason;
  if (name && IsPlainName(name, &reason)) return true;
  Refused(Quoted(name ? name : L"") + L" is not a plain name: " + reason);
  return false;
}

std::wstring WithoutTrailingSeparators(std::wstring path) {
  while (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
  return path;
}

// The path without trailing separators or "." components: what it names, by its own name.
std::wstring Entry(std::wstring path) {
  for (path = WithoutTrailingSeparators(path); LastComponent(path) == L"."; path = WithoutTrailingSeparators(path))
    path.resize(path.size() - 1);
  return path;
}

std::wstring JoinRelative(std::wstring folder, const std::wstring& name) {
  if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
  return folder + name;
}

// A file's name splits before its last '.', so copies are numbered as Curl(1).MIRQ.
std::pair<std::wstring, std::wstring> StemAndExtension(const std::wstring& name, bool isFolder) {
  const size_t dot = name.rfind(L'.');
  if (isFolder || dot == std::wstring::npos || dot == 0) return {name, L""};
  return {name.substr(0, dot), name.substr(dot)};
}

bool Inside(const fs::path& path, const fs::path& folder) {
  std::error_code error;
  const fs::path a = fs::weakly_canonical(path, error), b = fs::weakly_canonical(folder, error);
  const fs::path relative = a.lexically_relative(b);
  return !relative.empty() && *relative.begin() != "..";
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// Why an entry at the top of the library, or the root itself, is not copied or renamed (done).
std::wstring AtTheTop(const std::wstring& entry, const fs::path& full, const wchar_t* done) {
  if (entry.empty()) return std::wstring(L"the library root is not ") + done;
  std::error_code error;
  if (fs::is_directory(fs::symlink_status(full, error)))
    return Quoted(entry) + L" is a top folder of the library, which is not " + done;
  return Quoted(entry) + L" lies beside the library folders, not in one; only what they hold is " + done;
}

}  // namespace

long LibraryFiles::AddFolder(const wchar_t* parent, wchar_t* newPath) {
  const std::optional<fs::path> folder = Checked(parent);
  if (!folder) return E_FAIL;
  // mkdir takes a name only while it is free, so folders made at once get names of their own.
  for (int n = 0; n < kMaxNewFolders; ++n) {
    const std::wstring name = NumberedName(L"新建文件夹", L"", n);
    const std::wstring made = JoinRelative(parent, name);
    if (made.size() > kLongestPath) return Refused(TooLong(made.size()));
    if (::mkdir((*folder / ToFsPath(name)).c_str(), 0777) == 0) {
      if (newPath) CopyToField(newPath, made.c_str(), MIRQ_MAX_PATH);
      return S_OK;
    }
    if (errno != EEXIST) return Failed(parent, std::strerror(errno));
  }
  return Failed(parent, "every numbered name for a new folder is taken");
}

long LibraryFiles::Rename(const wchar_t* path, const wchar_t* newName, bool isFolder, wchar_t* newPath) {
  if (newPath) CopyToField(newPath, path, MIRQ_MAX_PATH);
  const std::optional<fs::path> old = Checked(path);
  if (!old || !CheckedName(newName)) return E_FAIL;
  const std::wstring source = Entry(path);
  const std::wstring_view folder = FolderPart(source);
  if (folder.empty()) return Refused(AtTheTop(source, *old, L"renamed"));
  std::wstring renamed = std::wstring(folder) + newName;
  if (!isFolder) {
    const std::wstring_view name = LastComponent(source);
    const size_t dot = name.rfind(L'.');
    if (dot == std::wstring_view::npos) return Refused(Quoted(name) + L" has no extension for the new name to keep");
    renamed += name.substr(dot);
  }
  if (renamed.size() > kLongestPath) return Refused(TooLong(renamed.size()));
  const std::optional<fs::path> target = PathInLibrary(renamed);
  if (!target) return Refused(ShownName(renamed) + L" is not in the library");
  // Never over an entry that is there, even one that appears while this runs.
  const fs::path from = ToFsPath(ResolveLibraryPath(source));
  const int error = RenameNoReplace(AT_FDCWD, from.string(), AT_FDCWD, target->string(), isFolder);
  if (error == EEXIST)
    return Refused(Quoted(LastComponent(renamed)) + L" already exists in " + WithoutTrailingSeparators(std::wstring(folder)));
  if (error) return Failed(path, std::strerror(error));
  if (newPath) CopyToField(newPath, renamed.c_str(), MIRQ_MAX_PATH);
  return S_OK;
}

long LibraryFiles::Delete(const wchar_t* path) {
  const std::optional<fs::path> full = Checked(path);
  if (!full) return E_FAIL;
  const std::wstring entry = WithoutTrailingSeparators(path);
  if (entry.empty() || LastComponent(entry) == L".") return Failed(path, "the library root is not deleted");
  std::string reason;
  if (!MoveToTrash(ToFsPath(ResolveLibraryPath(entry)), reason)) return Failed(path, reason);
  return S_OK;
}

long LibraryFiles::Copy(const wchar_t* path, FILE_TYPE type) {
  if (!Checked(path)) {
    // A later paste must not bring back what was copied before the refused path.
    copySource_.clear();
    copyType_ = FILE_GENERIC;
    return E_FAIL;
  }
  copySource_ = path;
  copyType_ = type;
  return S_OK;
}

long LibraryFiles::Paste(const wchar_t* folder) {
  if (copySource_.empty()) return Refused(L"nothing has been copied");
  const std::wstring entry = Entry(copySource_);
  const std::optional<fs::path> source = Checked(copySource_.c_str());
  if (!source) return E_FAIL;
  if (FolderPart(entry).empty()) return Refused(AtTheTop(entry, *source, L"copied"));
  const std::optional<fs::path> into = Checked(folder);
  if (!into) return E_FAIL;
  if (!Exists(*source)) return Failed(copySource_, "the copied file is gone");
  std::error_code error;
  const bool isFolder = fs::is_directory(fs::symlink_status(*source, error));
  if (isFolder && Inside(*into, *source)) return Failed(folder, "a folder is not pasted into itself");
  std::wstring reason;
  // Opened and checked once, then copied into: a link changed meanwhile cannot send it out.
  const FolderHandle destination = OpenFolderInLibrary(folder, reason);
  if (!destination.ok()) return Refused(reason);
  const auto [stem, extension] = StemAndExtension(std::wstring(LastComponent(entry)), isFolder);
  const size_t longestName = kLongestPath - JoinRelative(folder, L"").size();
  std::string why;
  if (!CopyIntoFolder(*source, isFolder, destination, stem, extension, longestName, why)) return Failed(folder, why);
  return S_OK;
}

long LibraryFiles::ImportPicture(const wchar_t* picture, const wchar_t* folder) {
  if (!picture) return Refused(L"no picture was given");
  if (FolderPart(picture).empty()) return Refused(Quoted(picture) + L" is not the full path of a picture");
  const std::wstring name(LastComponent(picture));
  if (!Checked(folder) || !CheckedName(name.c_str())) return E_FAIL;
  const std::optional<gfx::Image> image = gfx::DecodeImageFile(ToFsPath(picture), nullptr);
  if (!image) {
    ShowMessage(L"导入失败", L"ZREffectEditor");
    return E_FAIL;
  }
  const std::vector<uint8_t> thumbnail = gfx::EncodePng(gfx::Resample(*image, kThumbnailSize, kThumbnailSize));
  const std::wstring stored = L"images\\" + name;
  const std::wstring media = JoinRelative(folder, StemAndExtension(name, false).first + L".ZRI");
  for (const std::wstring& path : {stored, media})
    if (path.size() > kLongestPath) return Refused(TooLong(path.size()));
  if (!PathInLibrary(media)) return Refused(ShownName(media) + L" leads out of the library");
  // Made when missing; mkdir makes nothing through a link, and what it finds is checked as opened.
  ::mkdir(ToFsPath(ResolveLibraryPath(L"images")).c_str(), 0777);
  std::wstring reason;
  const FolderHandle images = OpenFolderInLibrary(L"images", reason);
  if (!images.ok()) return Refused(reason);
  // The picture first: a media file never names a picture that is not there. One of that name
  // already in the library stays as it is.
  std::string why;
  const std::unique_ptr<NewFile> copy = UnnamedCopy(ToFsPath(picture), images, why);
  if (!copy) return Failed(picture, why);
  const std::string fileName = WideToUtf8(name);
  const int named = copy->nameExclusively(fileName);
  if (named != 0 && named != EEXIST) return Failed(stored, std::strerror(named));
  if (WriteMediaFile(media.c_str(), stored, thumbnail) != S_OK) {
    if (named == 0) ::unlinkat(images.fd(), fileName.c_str(), 0);
    return Failed(media, "the media file could not be written");
  }
  return S_OK;
}

}  // namespace mirq
