#include "library/default_file_list.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "io/binary_file.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/text.h"

namespace mirq {
namespace {

int32_t TypeFromText(std::string_view text) {
  static constexpr std::pair<std::string_view, FILE_TYPE> kTypes[] = {
      {"Effect", FILE_EFFECT}, {"Object", FILE_OBJECT}, {"Material", FILE_MATERIAL},
      {"Path", FILE_PATH},     {"Light", FILE_LIGHT},   {"Media", FILE_MEDIA},
  };
  for (const auto& [name, type] : kTypes)
    if (name == text) return type;
  return FILE_GENERIC;
}

// Leading decimal digits as the C library reads them; kept as the unsigned 32 bits identifiers
// are, so values above the signed range survive.
uint32_t NumberFromText(const char* text) { return static_cast<uint32_t>(std::strtoll(text, nullptr, 10)); }

bool Load(pugi::xml_document& doc, const std::wstring& file) {
  std::vector<uint8_t> bytes;
  if (!ReadRegularFile(ToFsPath(file), kMaxUserFileBytes, bytes, nullptr)) return false;
  return doc.load_buffer(bytes.data(), bytes.size());
}

// Written beside the old file and renamed over it, so a failed save keeps the old list.
bool Save(const pugi::xml_document& doc, const std::wstring& file) {
  SafeFileWriter writer(file);
  if (!writer.opened()) return writer.finish(false) == S_OK;
  pugi::xml_writer_file out(writer.file());
  doc.save(out);
  return writer.finish(true) == S_OK;
}

void AppendRecords(pugi::xml_node list, std::vector<DefaultFileList::Record>& records) {
  for (pugi::xml_node data : list.children("FileData")) {
    DefaultFileList::Record record;
    record.type = TypeFromText(data.attribute("type").as_string());
    for (pugi::xml_node item : data.children("Item")) record.paths.push_back(Utf8ToWide(item.attribute("path").as_string()));
    records.push_back(std::move(record));
  }
}

bool Contains(const std::vector<DefaultFileList::Record>& records, const wchar_t* path, FILE_TYPE type) {
  if (!path) return false;
  auto record = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.type == type; });
  if (record == records.end()) return false;
  return std::find(record->paths.begin(), record->paths.end(), path) != record->paths.end();
}

}  // namespace

void DefaultFileList::Read(const std::wstring& file) {
  pugi::xml_document doc;
  if (!Load(doc, file)) return;
  pugi::xml_node folderList = doc.child("DefaultList").child("List").child("FolderList");
  if (!folderList) return;
  AppendRecords(folderList, folders_);
  pugi::xml_node fileList = folderList.next_sibling("FileList");
  if (fileList) AppendRecords(fileList, files_);
}

bool DefaultFileList::IsDefaultFolder(const wchar_t* path, FILE_TYPE type) const {
  return Contains(folders_, path, type);
}

bool DefaultFileList::IsDefaultFile(const wchar_t* path, FILE_TYPE type) const { return Contains(files_, path, type); }

long DefaultFileList::GetViewNum(const std::wstring& file, unsigned long& number) {
  pugi::xml_document doc;
  pugi::xml_node root;
  if (!Load(doc, file) || !(root = doc.child("DefaultList"))) return E_FAIL;
  if (pugi::xml_node view = root.child("view")) {
    number = NumberFromText(view.attribute("number").as_string());
    return S_OK;
  }
  root.append_child("view").append_attribute("number") = "1";
  if (!Save(doc, file)) return E_FAIL;
  number = 1;
  return S_OK;
}

long DefaultFileList::SetViewNum(const std::wstring& file, unsigned long number) {
  pugi::xml_document doc;
  pugi::xml_node root;
  if (!Load(doc, file) || !(root = doc.child("DefaultList"))) return E_FAIL;
  if (pugi::xml_node view = root.child("view")) {
    pugi::xml_attribute attribute = view.attribute("number");
    if (!attribute) attribute = view.append_attribute("number");
    attribute = std::to_string(number).c_str();
  }
  return Save(doc, file) ? S_OK : E_FAIL;
}

bool DefaultFileList::ReadUsedIds(const std::wstring& file, std::vector<uint32_t>& ids) {
  ids.clear();
  pugi::xml_document doc;
  pugi::xml_node root;
  if (!Load(doc, file) || !(root = doc.child("DefaultList"))) return false;
  for (pugi::xml_node used : root.child("UsedIDList").children("UsedID"))
    ids.push_back(NumberFromText(used.attribute("id").as_string()));
  return true;
}

bool IsIdentifierFree(uint32_t id, const std::vector<uint32_t>& taken) {
  return id > 900 && std::find(taken.begin(), taken.end(), id) == taken.end();
}

}  // namespace mirq
