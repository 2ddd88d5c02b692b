#include "library/file_operations.h"

#include <optional>
#include <system_error>

#include "gfx/image_codec.h"
#include "gfx/image_resample.h"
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

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

constexpr const wchar_t* kCaption = L"library";

std::optional<fs::path> Checked(const wchar_t* path) {
  if (!path) return std::nullopt;
  std::optional<fs::path> full = PathInLibrary(path);
  if (!full) ShowMessage((std::wstring(path) + L" is not in the library").c_str(), kCaption);
  return full;
}

bool CheckedName(const wchar_t* name) {
  if (name && IsPlainName(name)) return true;
  ShowMessage((L"'" + std::wstring(name ? name : L"") + L"' is not a plain name").c_str(), kCaption);
  return false;
}

long Failed(const std::wstring& what, const std::string& reason) {
  ShowMessage((what + L": " + Utf8ToWide(reason)).c_str(), kCaption);
  return E_FAIL;
}

std::wstring WithoutTrailingSeparators(std::wstring path) {
  while (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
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

// Copies source (a file or a whole folder) to a hidden name beside target, then renames it
// into place, so an interrupted copy never shows under the final name.
bool CopyIntoPlace(const fs::path& source, const fs::path& target, std::string& reason) {
  const fs::path partial = target.parent_path() / ("." + target.filename().string() + ".partial");
  std::error_code error;
  fs::remove_all(partial, error);
  fs::copy(source, partial, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
  if (!error) fs::rename(partial, target, error);
  if (!error) return true;
  reason = error.message();
  std::error_code ignored;
  fs::remove_all(partial, ignored);
  return false;
}

bool Inside(const fs::path& path, const fs::path& folder) {
  std::error_code error;
  const fs::path a = fs::weakly_canonical(path, error), b = fs::weakly_canonical(folder, error);
  const fs::path relative = a.lexically_relative(b);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::wstring FreeName(const fs::path& folder, const std::wstring& stem, const std::wstring& extension) {
  for (int n = 0; n < 10000; ++n) {
    const std::wstring name = stem + (n ? L"(" + std::to_wstring(n) + L")" : L"") + extension;
    if (!Exists(folder / ToFsPath(name))) return name;
  }
  return {};
}

long LibraryFiles::AddFolder(const wchar_t* parent, wchar_t* newPath) {
  const std::optional<fs::path> folder = Checked(parent);
  if (!folder) return E_FAIL;
  const std::wstring name = FreeName(*folder, L"新建文件夹", L"");
  std::error_code error;
  if (name.empty() || !fs::create_directory(*folder / ToFsPath(name), error))
    return Failed(parent, error ? error.message() : "no free folder name");
  if (newPath) CopyToField(newPath, JoinRelative(parent, name).c_str(), MIRQ_MAX_PATH);
  return S_OK;
}

long LibraryFiles::Rename(const wchar_t* path, const wchar_t* newName, bool isFolder, wchar_t* newPath) {
  if (newPath) CopyToField(newPath, path, MIRQ_MAX_PATH);
  const std::optional<fs::path> old = Checked(path);
  if (!old || !CheckedName(newName)) return E_FAIL;
  const std::wstring source = WithoutTrailingSeparators(path);
  const std::wstring_view folder = FolderPart(source);
  if (folder.empty()) return E_FAIL;
  std::wstring renamed = std::wstring(folder) + newName;
  if (!isFolder) {
    const std::wstring_view name = LastComponent(source);
    const size_t dot = name.rfind(L'.');
    if (dot == std::wstring_view::npos) return E_FAIL;
    renamed += name.substr(dot);
  }
  const std::optional<fs::path> target = PathInLibrary(renamed);
  if (!target || Exists(*target) || renamed.size() >= static_cast<size_t>(MIRQ_MAX_PATH)) return E_FAIL;
  std::error_code error;
  fs::rename(*old, *target, error);
  if (error) return Failed(path, error.message());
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
  copySource_ = WithoutTrailingSeparators(path);
  copyType_ = type;
  return S_OK;
}

long LibraryFiles::Paste(const wchar_t* folder) {
  if (copySource_.empty() || FolderPart(copySource_).empty()) return E_FAIL;
  const std::optional<fs::path> source = Checked(copySource_.c_str());
  const std::optional<fs::path> into = Checked(folder);
  if (!source || !into) return E_FAIL;
  std::error_code error;
  const bool isFolder = fs::is_directory(fs::symlink_status(*source, error));
  if (!Exists(*source)) return Failed(copySource_, "the copied file is gone");
  if (isFolder && Inside(*into, *source)) return Failed(folder, "a folder is not pasted into itself");
  const auto [stem, extension] = StemAndExtension(std::wstring(LastComponent(copySource_)), isFolder);
  const std::wstring name = FreeName(*into, stem, extension);
  std::string reason;
  if (name.empty() || !CopyIntoPlace(*source, *into / ToFsPath(name), reason))
    return Failed(folder, reason.empty() ? "no free name" : reason);
  return S_OK;
}

long LibraryFiles::ImportPicture(const wchar_t* picture, const wchar_t* folder) {
  if (!picture || FolderPart(picture).empty()) return E_FAIL;
  const std::wstring name(LastComponent(picture));
  if (!Checked(folder) || !CheckedName(name.c_str())) return E_FAIL;
  const std::optional<gfx::Image> image = gfx::DecodeImageFile(ToFsPath(picture), nullptr);
  if (!image) {
    ShowMessage(L"导入失败", L"ZREffectEditor");
    return E_FAIL;
  }
  const std::vector<uint8_t> thumbnail = gfx::EncodePng(gfx::Resample(*image, kThumbnailSize, kThumbnailSize));
  // The picture first: a media file never names a picture that is not there.
  const std::wstring stored = L"images\\" + name;
  const fs::path copy = ToFsPath(ResolveLibraryPath(stored));
  const bool copied = !Exists(copy);
  if (copied) {
    std::error_code error;
    std::string reason;
    fs::create_directories(copy.parent_path(), error);
    if (!CopyIntoPlace(ToFsPath(picture), copy, reason)) return Failed(picture, reason);
  }
  const std::wstring media = JoinRelative(folder, StemAndExtension(name, false).first + L".ZRI");
  if (WriteMediaFile(media.c_str(), stored, thumbnail) != S_OK) {
    std::error_code error;
    if (copied) fs::remove(copy, error);
    return Failed(media, "the media file could not be written");
  }
  return S_OK;
}

}  // namespace mirq
