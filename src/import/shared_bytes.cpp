#include "import/shared_bytes.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <utility>

namespace mirq {
namespace {

// Where an empty result points: a mapping cannot be empty.
constexpr uint8_t kNothing[1] = {};

}  // namespace

std::optional<SharedBytes> SharedBytes::Map(int descriptor, size_t size) {
  struct stat file {};
  if (::fstat(descriptor, &file) != 0 || file.st_size < 0 || static_cast<uint64_t>(file.st_size) < size)
    return std::nullopt;
  if (size == 0) return SharedBytes(kNothing, 0);
  // Populated at once: one call instead of a fault per page as the bytes are read.
  void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
  if (mapped == MAP_FAILED) return std::nullopt;
  return SharedBytes(static_cast<const uint8_t*>(mapped), size);
}

SharedBytes::SharedBytes(SharedBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

SharedBytes& SharedBytes::operator=(SharedBytes&& other) noexcept {
  std::swap(data_, other.data_);
  std::swap(size_, other.size_);
  return *this;
}

SharedBytes::~SharedBytes() {
  if (size_) ::munmap(const_cast<uint8_t*>(data_), size_);
}

}  // namespace mirq
