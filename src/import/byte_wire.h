// Plain values and arrays in a byte buffer, for what the model reader program hands back.
// The reader treats the bytes as untrusted: every count is checked against what remains before
// anything is allocated, and a failed read fails the reader for good.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace mirq {

class ByteWriter {
 public:
  template <typename T>
  void Put(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    PutBytes(&value, sizeof(T));
  }
  template <typename T>
  void PutArray(std::span<const T> values) {
    static_assert(std::is_trivially_copyable_v<T>);
    Put<uint64_t>(values.size());
    PutBytes(values.data(), values.size_bytes());
  }
  void PutText(const std::wstring& text) { PutArray(std::span<const wchar_t>(text)); }
  void PutBytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), bytes, bytes + size);
  }
  std::vector<uint8_t>& bytes() { return bytes_; }
  // Room for this many bytes in all, so that large arrays are copied once.
  void Reserve(size_t size) { bytes_.reserve(size); }

 private:
  std::vector<uint8_t> bytes_;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool ok() const { return ok_; }
  bool AtEnd() const { return ok_ && position_ == bytes_.size(); }
  size_t remaining() const { return ok_ ? bytes_.size() - position_ : 0; }

  template <typename T>
  bool Get(T& out) {
    static_assert(std::is_trivially_copyable_v<T>);
    return GetBytes(&out, sizeof(T));
  }
  template <typename T>
  bool GetArray(std::vector<T>& out) {
    static_assert(std::is_trivially_copyable_v<T>);
    uint64_t count = 0;
    if (!Get(count) || count > remaining() / sizeof(T)) return Fail();
    out.resize(count);
    return GetBytes(out.data(), count * sizeof(T));
  }
  bool GetText(std::wstring& out) {
    std::vector<wchar_t> units;
    if (!GetArray(units)) return false;
    out.assign(units.begin(), units.end());
    return true;
  }
  // A count of items that each take at least minimumBytes.
  bool GetCount(uint32_t& count, size_t minimumBytes) {
    return Get(count) && (count <= remaining() / minimumBytes || Fail());
  }
  bool GetBytes(void* out, size_t size) {
    if (size > remaining()) return Fail();
    if (size) std::memcpy(out, bytes_.data() + position_, size);
    position_ += size;
    return true;
  }

 private:
  bool Fail() { return ok_ = false; }

  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace mirq
