#include "library/catalogue.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "library/library_path.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace mirq {
namespace {

struct Kind {
  FILE_TYPE type;
  const wchar_t* folder;  // with its trailing separator, as the records hand it out
  const wchar_t* extension;
  const wchar_t* chineseName;
  const wchar_t* otherName;
};

constexpr Kind kKinds[] = {
    {FILE_EFFECT, L"effect\\", L".MIRQ", L"特技", L"effect"},
    {FILE_OBJECT, L"object\\", L".ZRO", L"对象", L"object"},
    {FILE_MATERIAL, L"material\\", L".ZRM", L"表面", L"material"},
    {FILE_PATH, L"path\\", L".ZRP", L"路径", L"path"},
    {FILE_LIGHT, L"light\\", L".ZRL", L"光源", L"light"},
    {FILE_MEDIA, L"media\\", L".ZRI", L"媒体", L"media"},
};

const Kind* KindOf(FILE_TYPE type) {
  for (const Kind& kind : kKinds)
    if (kind.type == type) return &kind;
  return nullptr;
}

// Patterns match as they do on the platform the library files come from: without case.
bool HasExtension(const std::wstring& name, const wchar_t* extension) {
  const std::wstring_view ext(extension);
  if (name.size() <= ext.size()) return false;
  return std::equal(ext.begin(), ext.end(), name.end() - static_cast<long>(ext.size()),
                    [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

// Names that do not fit a record's fields are left out rather than cut into another path.
bool Fits(const std::wstring& text) { return text.size() < static_cast<size_t>(MIRQ_MAX_PATH); }

_EffectFileItem MakeItem(bool isFolder, FILE_TYPE type, const std::wstring& name, const std::wstring& path) {
  _EffectFileItem item{};
  item.IsFolder = isFolder;
  item.Type = type;
  CopyToField(item.Name, name.c_str(), MIRQ_MAX_PATH);
  CopyToField(item.Path, path.c_str(), MIRQ_MAX_PATH);
  return item;
}

_EffectFile MakeRecord(bool isFolder, FILE_TYPE type, const wchar_t* name, const wchar_t* path) {
  _EffectFile record{};
  record.IsFolder = isFolder;
  record.Type = type;
  CopyToField(record.Name, name, MIRQ_MAX_PATH);
  CopyToField(record.Path, path, MIRQ_MAX_PATH);
  return record;
}

// Appends the user folders (folders) or the files of its kind (!folders) found in the folder
// at prefix, in name order; hidden entries are left out. False when the folder cannot be read.
bool ScanFolder(const std::wstring& prefix, _EffectFile& record, FILE_TYPE type, bool folders) {
  const Kind* kind = KindOf(type);
  const std::optional<std::filesystem::path> folder = PathInLibrary(prefix);
  if (!kind || !folder) return false;
  std::error_code error;
  std::filesystem::directory_iterator entries(*folder, error);
  if (error) return false;
  std::vector<std::wstring> names;
  for (const auto& entry : entries) {
    const std::wstring name = FromFsPath(entry.path().filename());
    if (name.empty() || name[0] == L'.' || entry.is_directory(error) != folders) continue;
    if (!folders && !HasExtension(name, kind->extension)) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  for (const std::wstring& name : names) {
    const std::wstring path = folders ? prefix + name : prefix + L"\\" + name;
    const std::wstring shown = folders ? name : name.substr(0, name.rfind(L'.'));
    if (Fits(path)) record.Items.push_back(MakeItem(folders, type, shown, path));
  }
  return true;
}

}  // namespace

long AppendCatalogue(std::vector<_EffectFile>& list, MIRQ_LANGUAGE_TYPE language) {
  for (const Kind& kind : kKinds) {
    _EffectFile category =
        MakeRecord(true, kind.type, language == MIRQ_LANGUAGE_CHINESE ? kind.chineseName : kind.otherName, kind.folder);
    if (!ScanFolder(kind.folder, category, kind.type, true)) {
      ShowMessage((ApplicationFolder() + kind.folder + L"*.*").c_str(), L"目录查找错误");
      return E_FAIL;
    }
    list.push_back(category);
    for (const _EffectFileItem& folder : category.Items) {
      _EffectFile files = MakeRecord(false, kind.type, folder.Name, folder.Path);
      ScanFolder(folder.Path, files, kind.type, false);
      list.push_back(std::move(files));
    }
  }
  return S_OK;
}

long RefreshFolderRecord(_EffectFile& record) {
  if (record.IsFolder) return S_OK;
  const std::wstring path(record.Path, wcsnlen(record.Path, MIRQ_MAX_PATH));
  if (!PathInLibrary(path)) {
    ShowMessage((path + L" is not in the library").c_str(), L"library");
    return E_FAIL;
  }
  record.Items.clear();
  ScanFolder(path, record, record.Type, false);
  return S_OK;
}

}  // namespace mirq
