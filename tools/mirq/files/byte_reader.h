// A bounded reader over a file image in memory. Library files come from anywhere: every read
// checks what remains before it copies or allocates, and a short or impossible field throws
// FormatError naming the field and the offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace mirq_tool {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes), limit_(bytes.size()) {}

  size_t fileSize() const { return bytes_.size(); }
  // Bytes left before the current limit (the end of the enclosing record, or of the file).
  size_t remaining() const { return limit_ - position_; }

  int32_t i32(const char* what);
  uint32_t u32(const char* what);
  uint8_t u8(const char* what);
  float f32(const char* what);
  // A 32-bit count of UTF-16 code units, then the units; returned as UTF-8.
  std::string utf16(const char* what);
  std::span<const uint8_t> bytes(size_t count, const char* what);
  void skip(size_t count, const char* what);

  // A count read from the file, refused when negative or when count items of itemSize bytes
  // cannot fit in what remains, so nothing is allocated for it.
  size_t count(int32_t value, size_t itemSize, const char* what) const;

  // Confines reading to the next `length` bytes while alive; a length beyond the current limit
  // is refused.
  class Bounded {
   public:
    Bounded(ByteReader& reader, uint64_t length, const char* what);
    ~Bounded() { reader_.limit_ = saved_; }
    Bounded(const Bounded&) = delete;
    Bounded& operator=(const Bounded&) = delete;

   private:
    ByteReader& reader_;
    size_t saved_;
  };

 private:
  void need(size_t count, const char* what) const;
  [[noreturn]] void fail(const std::string& what) const;

  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
  size_t limit_;
};

// UTF-16 code units to UTF-8; surrogate pairs joined, lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::span<const uint8_t> littleEndianUnits);

}  // namespace mirq_tool
