#include "io/file_header.h"

#include <uuid/uuid.h>

#include <cstdio>

namespace mirq {
namespace {

constexpr const char16_t* kMagic[] = {
    u"ZR_FILE_01",  u"MIRQ_FILE_01", u"ZRO_FILE_01", u"ZRM_FILE_01",
    u"ZRP_FILE_01", u"ZRL_FILE_01",  u"ZRI_FILE_01", u"ZRF_FILE_01",
};
static_assert(std::size(kMagic) == FILE_FONT + 1);

// The table holds 20 code units per entry; longer stored magics cannot match any type.
constexpr uint32_t kMaxMagicUnits = 20;

}  // namespace

const char16_t* MagicString(int32_t fileType) {
  if (fileType < FILE_GENERIC || fileType > FILE_FONT) return nullptr;
  return kMagic[fileType];
}

bool IsValidSignature(int32_t fileType, const std::u16string& magic) {
  return fileType >= FILE_EFFECT && fileType <= FILE_FONT && magic == MagicString(fileType);
}

bool ReadSignature(BinaryReader& in, int32_t& fileType, std::u16string& magic) {
  return in.read(fileType) && in.readUtf16(magic, kMaxMagicUnits);
}

bool ReadPreview(BinaryReader& in, std::vector<uint8_t>& picture) {
  int32_t length = 0;
  if (!in.read(length)) return false;
  if (length < 0 || !in.fits(static_cast<uint64_t>(length), 1)) {
    in.fail();
    return false;
  }
  return in.readInto(picture, static_cast<size_t>(length));
}

bool SkipPreview(BinaryReader& in) {
  int32_t length = 0;
  if (in.read(length) && length >= 0 && in.skip(static_cast<uint64_t>(length))) return true;
  in.fail();
  return false;
}

bool SkipHeaderRest(BinaryReader& in) {
  uint32_t dataLength = 0;
  std::u16string identifier;
  return in.read(dataLength) && SkipPreview(in) && in.readUtf16(identifier, 2 * MIRQ_MAX_PATH);
}

HeaderPositions WriteHeader(BinaryWriter& out, FILE_TYPE fileType, const std::vector<uint8_t>& preview) {
  HeaderPositions positions;
  std::u16string magic = MagicString(fileType);
  out.write(static_cast<int32_t>(fileType));
  out.write(static_cast<int32_t>(magic.size()));
  out.writeBytes(magic.data(), magic.size() * 2);
  if (HasDataLength(fileType)) positions.dataLength = out.placeholder();
  out.write(static_cast<int32_t>(preview.size()));
  out.writeBytes(preview.data(), preview.size());
  return positions;
}

std::wstring FormatIdentifier(const std::array<uint8_t, 16>& g) {
  unsigned data1 = (unsigned{g[0]} << 24) | (unsigned{g[1]} << 16) | (unsigned{g[2]} << 8) | g[3];
  unsigned data2 = (unsigned{g[4]} << 8) | g[5];
  unsigned data3 = (unsigned{g[6]} << 8) | g[7];
  wchar_t text[64];
  std::swprintf(text, std::size(text), L"{%X-%X-%X-%X%X%X%X%X%X%X%X}", data1, data2, data3, g[8], g[9], g[10],
                g[11], g[12], g[13], g[14], g[15]);
  return text;
}

std::wstring NewIdentifier() {
  uuid_t id;
  uuid_generate_random(id);
  std::array<uint8_t, 16> bytes;
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = id[i];
  return FormatIdentifier(bytes);
}

}  // namespace mirq
