// The library catalogue that CMirqInf::GetCatalogueDataList hands out: for each kind of file a
// category record whose items are its user folders, followed by one record per user folder
// whose items are its files. Paths are relative to the library root, with backslashes.
#pragma once

#include <vector>

#include "mirq/MirqTypes.h"

struct _EffectFileItem {
  bool IsFolder;                // 1: a user folder; 0: a file
  FILE_TYPE Type;               // the kind of the category
  wchar_t Name[MIRQ_MAX_PATH];  // folder name, or file name without its last extension
  wchar_t Path[MIRQ_MAX_PATH];  // effect\Wipes, or effect\Wipes\Curl.MIRQ
};

struct _EffectFile {
  bool IsFolder;                // 1: a category record; 0: a user folder record
  FILE_TYPE Type;
  wchar_t Name[MIRQ_MAX_PATH];  // the catalogue name of the kind, or the user folder's name
  wchar_t Path[MIRQ_MAX_PATH];  // effect\ for a category, effect\Wipes for a user folder
  std::vector<_EffectFileItem> Items;
};
