// Bytes mapped from a memory file another process wrote: only as many as the file holds, and
// the file cannot be cut short beneath the mapping.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include "import/shared_bytes.h"

namespace mirq {
namespace {

class MemoryFile {
 public:
  explicit MemoryFile(const std::string& content) : fd_(::memfd_create("test", MFD_CLOEXEC | MFD_ALLOW_SEALING)) {
    EXPECT_EQ(::write(fd_, content.data(), content.size()), static_cast<ssize_t>(content.size()));
  }
  ~MemoryFile() { ::close(fd_); }
  int fd() const { return fd_; }

 private:
  int fd_;
};

TEST(SharedBytes, MapsWhatTheFileHoldsAndNoMore) {
  const MemoryFile file("abcdef");
  const std::optional<SharedBytes> four = SharedBytes::Map(file.fd(), 4);
  ASSERT_TRUE(four);
  EXPECT_EQ(std::string(four->begin(), four->end()), "abcd");
  EXPECT_FALSE(SharedBytes::Map(file.fd(), 7));
  const std::optional<SharedBytes> none = SharedBytes::Map(file.fd(), 0);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->size(), 0u);
}

TEST(SharedBytes, TheFileCannotShrinkUnderTheMapping) {
  const MemoryFile file(std::string(1 << 16, 'x'));
  const std::optional<SharedBytes> bytes = SharedBytes::Map(file.fd(), 1 << 16);
  ASSERT_TRUE(bytes);
  EXPECT_NE(::ftruncate(file.fd(), 16), 0);
  EXPECT_EQ(bytes->data()[(1 << 16) - 1], 'x');
}

TEST(SharedBytes, AFileThatCannotBeSealedIsRefused) {
  const int fd = ::memfd_create("test", MFD_CLOEXEC);
  ASSERT_EQ(::write(fd, "ab", 2), 2);
  EXPECT_FALSE(SharedBytes::Map(fd, 2));
  ::close(fd);
}

}  // namespace
}  // namespace mirq
