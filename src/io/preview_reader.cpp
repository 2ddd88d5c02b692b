#include "io/preview_reader.h"

#include <string>

#include "io/binary_file.h"
#include "io/file_header.h"
#include "mirq/MirqTypes.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace mirq {

long ReadStoredPreview(std::wstring_view path, std::vector<uint8_t>& picture) {
  picture.clear();
  FileHandle file = OpenFile(ResolveLibraryPath(path), "rb");
  if (!file) {
    ShowMessage(std::wstring(path).c_str(), L"couldn't open");
    return E_FAIL;
  }
  BinaryReader in(file.get());
  int32_t type = 0;
  std::u16string magic;
  if (!ReadSignature(in, type, magic) || !IsValidSignature(type, magic)) return E_FAIL;
  if (HasDataLength(type) && !in.skip(4)) return E_FAIL;
  if (!ReadPreview(in, picture)) {
    picture.clear();
    return E_FAIL;
  }
  return S_OK;
}

}  // namespace mirq
