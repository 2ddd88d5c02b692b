#include "files/byte_reader.h"

#include <cstring>

namespace mirq_tool {

void ByteReader::fail(const std::string& what) const {
  throw FormatError(what + " at offset " + std::to_string(position_));
}

void ByteReader::need(size_t count, const char* what) const {
  if (count <= remaining()) return;
  const char* where = limit_ < bytes_.size() ? "in its record" : "in the file";
  fail(std::string(what) + ": needs " + std::to_string(count) + " bytes, " + std::to_string(remaining()) +
       " remain " + where);
}

std::span<const uint8_t> ByteReader::bytes(size_t count, const char* what) {
  need(count, what);
  std::span<const uint8_t> out = bytes_.subspan(position_, count);
  position_ += count;
  return out;
}

void ByteReader::skip(size_t count, const char* what) { bytes(count, what); }

uint32_t ByteReader::u32(const char* what) {
  std::span<const uint8_t> b = bytes(4, what);
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}

int32_t ByteReader::i32(const char* what) { return static_cast<int32_t>(u32(what)); }

uint8_t ByteReader::u8(const char* what) { return bytes(1, what)[0]; }

float ByteReader::f32(const char* what) {
  uint32_t bits = u32(what);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

size_t ByteReader::count(int32_t value, size_t itemSize, const char* what) const {
  if (value < 0) fail(std::string(what) + " is negative (" + std::to_string(value) + ")");
  const size_t n = static_cast<size_t>(value);
  if (itemSize != 0 && n > remaining() / itemSize)
    fail(std::string(what) + " " + std::to_string(n) + " of " + std::to_string(itemSize) +
         " bytes each does not fit in the " + std::to_string(remaining()) + " bytes that remain");
  return n;
}

std::string ByteReader::utf16(const char* what) {
  const size_t units = count(i32(what), 2, what);
  return Utf16ToUtf8(bytes(units * 2, what));
}

ByteReader::Bounded::Bounded(ByteReader& reader, uint64_t length, const char* what)
    : reader_(reader), saved_(reader.limit_) {
  if (length > reader.remaining())
    reader.fail(std::string(what) + " of " + std::to_string(length) + " bytes runs past the " +
                std::to_string(reader.remaining()) + " bytes that remain");
  reader.limit_ = reader.position_ + static_cast<size_t>(length);
}

namespace {

void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Utf16ToUtf8(std::span<const uint8_t> units) {
  constexpr uint32_t kReplacement = 0xFFFD;
  std::string out;
  const size_t n = units.size() / 2;
  auto unit = [&](size_t i) { return static_cast<uint32_t>(units[2 * i]) | static_cast<uint32_t>(units[2 * i + 1]) << 8; };
  for (size_t i = 0; i < n; ++i) {
    const uint32_t c = unit(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
      AppendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

}  // namespace mirq_tool
