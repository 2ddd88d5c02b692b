// What the host's library browser does to the library: new folders, renames, deletes to the
// trash, copy and paste, and pictures imported as media files. Every path and name the host
// passes is checked to stay inside the library root; a refusal changes nothing on disk and
// shows why. An operation that fails half-way leaves nothing under its final name.
#pragma once

#include <string>

#include "mirq/MirqTypes.h"

namespace mirq {

class LibraryFiles {
 public:
  // newPath, when not null, receives parent + the new folder's name.
  long AddFolder(const wchar_t* parent, wchar_t* newPath);
  // newPath receives the new relative path, or path on failure.
  long Rename(const wchar_t* path, const wchar_t* newName, bool isFolder, wchar_t* newPath);
  long Delete(const wchar_t* path);
  long Copy(const wchar_t* path, FILE_TYPE type);
  FILE_TYPE copyType() const { return copyType_; }
  long Paste(const wchar_t* folder);
  long ImportPicture(const wchar_t* picture, const wchar_t* folder);

 private:
  std::wstring copySource_;  // relative to the root; empty before the first Copy
  FILE_TYPE copyType_ = FILE_GENERIC;
};

}  // namespace mirq
