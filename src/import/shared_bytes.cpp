#include "import/shared_bytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <utility>

namespace mirq {
namespace {

// Where an empty result points: a mapping cannot be empty.
constexpr uint8_t kNothing[1] = {};

}  // namespace

std::optional<SharedBytes> SharedBytes::Map(int descriptor, size_t size) {
  // Sealed against shrinking first: whatever else may hold the file then cannot cut it short
  // under the mapping (reading past its end would crash this process).
  if (::fcntl(descriptor, F_ADD_SEALS, F_SEAL_SHRINK) != 0) return std::nullopt;
  struct stat file {};
  if (::fstat(descriptor, &file) != 0 || file.st_size < 0 || static_cast<uint64_t>(file.st_size) < size)
    return std::nullopt;
  if (size == 0) return SharedBytes(kNothing, 0);
  // Not populated up front: faults on a shared file map the pages around them too, which comes
  // out cheaper than populating every page.
  void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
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
