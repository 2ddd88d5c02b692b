// The kinds of library file: type number, magic string, extension and library folder.
#pragma once

#include <cstdint>

namespace mirq_tool {

struct FileType {
  int32_t number;
  const char* enumerator;  // FILE_TYPE
  const char* word;        // "effect", "object", ...
  const char* magic;
  const char* extension;   // empty for fonts, which have none fixed
};

enum : int32_t { kEffectFile = 1, kObjectFile = 2, kMaterialFile = 3, kPathFile = 4, kLightFile = 5, kMediaFile = 6, kFontFile = 7 };

// Null for a number that no library file carries.
const FileType* FindFileType(int32_t number);

// The six library categories in catalogue order: effect, object, material, path, light, media.
const FileType* const* LibraryCategories();
constexpr int kLibraryCategoryCount = 6;

}  // namespace mirq_tool
