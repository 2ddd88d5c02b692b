#include "io/object_file.h"

#include <string>

#include "io/file_header.h"
#include "mirq/MirqTypes.h"
#include "platform/messages.h"
#include "platform/text.h"

namespace mirq {

bool ReadObjectSignature(BinaryReader& in) {
  int32_t fileType = 0;
  if (!in.read(fileType) || fileType != FILE_OBJECT) return false;
  // A magic that is cut off or too long to be any file's is as wrong as a different one.
  constexpr uint32_t kLongestMagic = 20;
  std::u16string magic;
  if (!in.readUtf16(magic, kLongestMagic) || magic != MagicString(FILE_OBJECT)) {
    ShowMessage(L"not zro file", L"");
    return false;
  }
  return true;
}

bool ReadObjectIdentity(BinaryReader& in, wchar_t* storedName) {
  int32_t previewLength = 0;
  if (!in.read(previewLength) || previewLength < 0 || !in.skip(static_cast<uint64_t>(previewLength))) {
    in.fail();
    return false;
  }
  return ReadNameField(in, storedName);
}

bool ReadObjectDefaults(BinaryReader& in, int32_t& renderFace, int32_t& materialCount) {
  if (!in.read(renderFace) || !in.read(materialCount)) return false;
  if (materialCount >= 0) return true;
  in.fail();
  return false;
}

bool ReadNameField(BinaryReader& in, wchar_t* field) { return in.readTextField(field, MIRQ_MAX_PATH, MIRQ_MAX_PATH - 1); }

bool NextTag(BinaryReader& in, int32_t& tag) { return in.remaining() >= sizeof(tag) && in.read(tag); }

bool SkipRecord(BinaryReader& in) {
  uint32_t length = 0;
  return in.read(length) && in.skip(length);
}

}  // namespace mirq
