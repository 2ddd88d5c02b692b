// The common start of every library file: type, magic string, data length, preview, and the
// identifier string written at each save.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "io/binary_file.h"
#include "mirq/MirqTypes.h"

namespace mirq {

// The magic string of a file type, e.g. "ZRM_FILE_01"; null for values outside FILE_TYPE.
const char16_t* MagicString(int32_t fileType);
// True when type is 1..7 and magic is that type's magic string.
bool IsValidSignature(int32_t fileType, const std::u16string& magic);
// Object files have no data-length field after the magic.
inline bool HasDataLength(int32_t fileType) { return fileType != FILE_OBJECT; }

// Reads the type and the magic string; false on a truncated or implausible header.
bool ReadSignature(BinaryReader& in, int32_t& fileType, std::u16string& magic);
// Reads a preview length and the picture bytes, refusing lengths beyond the file.
bool ReadPreview(BinaryReader& in, std::vector<uint8_t>& picture);
// The same for a reader that does not show the preview: steps over the picture.
bool SkipPreview(BinaryReader& in);

// After the signature of a file that has a data length: steps over the data length, the
// preview and the identifier, which a file's reader does not need.
bool SkipHeaderRest(BinaryReader& in);

struct HeaderPositions {
  int64_t dataLength = -1;  // placeholder to patch after the body; -1 for object files
};
// Writes type, magic, the data-length placeholder (if the type has one) and the preview.
HeaderPositions WriteHeader(BinaryWriter& out, FILE_TYPE fileType, const std::vector<uint8_t>& preview);

// "{%X-%X-%X-%X%X%X%X%X%X%X%X}" of a GUID given as its 16 bytes in text order.
std::wstring FormatIdentifier(const std::array<uint8_t, 16>& guid);
// The identifier of a fresh random GUID.
std::wstring NewIdentifier();

}  // namespace mirq
