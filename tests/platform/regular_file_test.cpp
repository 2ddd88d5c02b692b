// Files that users and file content name: only regular files within the cap are read, and
// nothing else blocks, grows or throws.
#include "platform/regular_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/test_support.h"

namespace mirq {
namespace {

using testing::HasSubstr;

TEST(RegularFile, OnlyRegularFilesWithinTheCapAreRead) {
  test::TempDir dir;
  dir.write("small.bin", {1, 2, 3});
  const std::filesystem::path fifo = dir.path() / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path sparse = dir.path() / "sparse.bin";
  dir.write("sparse.bin", {});
  ASSERT_EQ(::truncate(sparse.c_str(), 1 << 20), 0);  // takes no disk space
  const struct {
    std::filesystem::path path;
    uint64_t cap;
    const char* reason;
  } refused[] = {
      {dir.path(), 1 << 20, "Is a directory"},
      {"/dev/zero", 1 << 20, "not a regular file"},
      {fifo, 1 << 20, "not a regular file"},
      {sparse, (1 << 20) - 1, "larger than"},
      {dir.path() / "missing.bin", 1 << 20, "No such file"},
  };
  for (const auto& c : refused) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(ReadRegularFile(c.path, c.cap, bytes, &error)) << c.path;
    EXPECT_THAT(error, HasSubstr(c.reason)) << c.path;
    EXPECT_THAT(error, HasSubstr(c.path.string()));
    EXPECT_EQ(OpenRegularFile(c.path, c.cap), -1) << c.path;
  }
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadRegularFile(dir.path() / "small.bin", 3, bytes, nullptr));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
  ASSERT_TRUE(ReadRegularFile(sparse, 1 << 20, bytes, nullptr));
  EXPECT_EQ(bytes.size(), size_t{1} << 20);
}

}  // namespace
}  // namespace mirq
