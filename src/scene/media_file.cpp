#include "scene/media_file.h"

#include "io/binary_file.h"
#include "io/file_header.h"
#include "mirq/MirqTypes.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace mirq {

bool ReadMediaFile(const wchar_t* name, std::wstring& picturePath) {
  FileHandle file = name ? OpenFile(ResolveLibraryPath(name), "rb") : nullptr;
  if (!file) return false;
  BinaryReader in(file.get());
  int32_t fileType = 0;
  std::u16string magic;
  if (!ReadSignature(in, fileType, magic) || fileType != FILE_MEDIA || magic != MagicString(FILE_MEDIA)) return false;
  uint32_t dataLength = 0;
  std::u16string identifier;
  std::u16string path;
  const uint32_t fieldUnits = MIRQ_MAX_PATH - 1;
  if (!in.read(dataLength) || !SkipPreview(in) || !in.readUtf16(identifier, fieldUnits) ||
      !in.readUtf16(path, fieldUnits))
    return false;
  picturePath = LibraryPathFromContent(Utf16ToWide(path));
  return true;
}

long WriteMediaFile(const wchar_t* name, const std::wstring& picturePath, const std::vector<uint8_t>& preview) {
  if (!name) return E_FAIL;
  SafeFileWriter file(ResolveLibraryPath(name));
  if (!file.opened()) return file.finish(false);
  BinaryWriter out(file.file());
  HeaderPositions header = WriteHeader(out, FILE_MEDIA, preview);
  out.writeUtf16(NewIdentifier());
  out.writeUtf16(picturePath);
  out.patchLength(header.dataLength);
  return file.finish(out.ok());
}

}  // namespace mirq
