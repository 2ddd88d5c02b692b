// The default file list: which library folders and files are built in, the host's view number
// and the effect identifiers already taken. Lives in DefaultFileList.xml in the application
// folder; a missing or malformed file is silent and simply lists nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mirq/MirqTypes.h"

namespace mirq {

class DefaultFileList {
 public:
  // Appends the folder and file records of the file to what is held already.
  void Read(const std::wstring& file);

  // Only the first record of that type counts; paths compare exactly.
  bool IsDefaultFolder(const wchar_t* path, FILE_TYPE type) const;
  bool IsDefaultFile(const wchar_t* path, FILE_TYPE type) const;

  // The view number is never cached. Reading adds number="1" when the file has no view yet.
  static long GetViewNum(const std::wstring& file, unsigned long& number);
  static long SetViewNum(const std::wstring& file, unsigned long number);
  // The taken identifiers as the file lists them now; false when it cannot be read.
  static bool ReadUsedIds(const std::wstring& file, std::vector<uint32_t>& ids);

  struct Record {
    int32_t type = 0;
    std::vector<std::wstring> paths;
  };
  const std::vector<Record>& folders() const { return folders_; }
  const std::vector<Record>& files() const { return files_; }

 private:
  std::vector<Record> folders_;
  std::vector<Record> files_;
};

// Identifiers 0..900 are reserved; the rest are free unless taken.
bool IsIdentifierFree(uint32_t id, const std::vector<uint32_t>& taken);

}  // namespace mirq
