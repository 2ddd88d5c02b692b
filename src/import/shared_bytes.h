// Bytes another process wrote into a memory file, mapped read-only here: a large result crosses
// between processes without going through a pipe and without a copy on this side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace mirq {

class SharedBytes {
 public:
  using value_type = uint8_t;
  using const_iterator = const uint8_t*;

  // The first size bytes of the memory file open as descriptor (made with sealing allowed);
  // nothing when the file is shorter or cannot be sealed or mapped.
  static std::optional<SharedBytes> Map(int descriptor, size_t size);

  SharedBytes(SharedBytes&& other) noexcept;
  SharedBytes& operator=(SharedBytes&& other) noexcept;
  SharedBytes(const SharedBytes&) = delete;
  SharedBytes& operator=(const SharedBytes&) = delete;
  ~SharedBytes();

  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  const uint8_t* begin() const { return data_; }
  const uint8_t* end() const { return data_ + size_; }
  std::span<const uint8_t> view() const { return {data_, size_}; }

 private:
  SharedBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace mirq
