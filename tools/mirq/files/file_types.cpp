#include "files/file_types.h"

namespace mirq_tool {
namespace {

constexpr FileType kTypes[] = {
    {kEffectFile, "FILE_EFFECT", "effect", "MIRQ_FILE_01", ".MIRQ"},
    {kObjectFile, "FILE_OBJECT", "object", "ZRO_FILE_01", ".ZRO"},
    {kMaterialFile, "FILE_MATERIAL", "material", "ZRM_FILE_01", ".ZRM"},
    {kPathFile, "FILE_PATH", "path", "ZRP_FILE_01", ".ZRP"},
    {kLightFile, "FILE_LIGHT", "light", "ZRL_FILE_01", ".ZRL"},
    {kMediaFile, "FILE_MEDIA", "media", "ZRI_FILE_01", ".ZRI"},
    {kFontFile, "FILE_FONT", "font", "ZRF_FILE_01", ""},
};

constexpr const FileType* kCategories[kLibraryCategoryCount] = {&kTypes[0], &kTypes[1], &kTypes[2],
                                                                &kTypes[3], &kTypes[4], &kTypes[5]};

}  // namespace

const FileType* FindFileType(int32_t number) {
  for (const FileType& type : kTypes)
    if (type.number == number) return &type;
  return nullptr;
}

const FileType* const* LibraryCategories() { return kCategories; }

}  // namespace mirq_tool
