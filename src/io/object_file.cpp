#include "io/object_file.h"

#include <iterator>
#include <string>
#include <string_view>

#include "io/file_header.h"
#include "mirq/MirqTypes.h"
#include "platform/messages.h"
#include "platform/text.h"

namespace mirq {

bool ReadObjectSignature(BinaryReader& in) {
  int32_t fileType = 0;
  if (!in.read(fileType) || fileType != FILE_OBJECT) return false;
  // Compared in place: every object of an effect reads its mesh's signature. A magic that is
  // cut off or of another length is as wrong as a different one.
  const std::u16string_view expected = MagicString(FILE_OBJECT);
  char16_t magic[16];
  uint32_t units = 0;
  if (!in.read(units) || units != expected.size() || units > std::size(magic) || !in.readBytes(magic, units * 2) ||
      expected != std::u16string_view(magic, units)) {
    ShowMessage(L"not zro file", L"");
    return false;
  }
  return true;
}

bool ReadObjectIdentity(BinaryReader& in, wchar_t* storedName) {
  return SkipPreview(in) && ReadNameField(in, storedName);
}

bool ReadObjectDefaults(BinaryReader& in, int32_t& renderFace, int32_t& materialCount) {
  if (!in.read(renderFace) || !in.read(materialCount)) return false;
  if (materialCount >= 0) return true;
  in.fail();
  return false;
}

bool ReadNameField(BinaryReader& in, wchar_t* field) { return in.readTextField(field, MIRQ_MAX_PATH, MIRQ_MAX_PATH - 1); }
bool ReadNameField(BinaryReader& in, FieldText& field) { return in.readTextField(field, MIRQ_MAX_PATH - 1); }

bool NextTag(BinaryReader& in, int32_t& tag) { return in.remaining() >= sizeof(tag) && in.read(tag); }

bool SkipRecord(BinaryReader& in) {
  uint32_t length = 0;
  return in.read(length) && in.skip(length);
}

}  // namespace mirq
