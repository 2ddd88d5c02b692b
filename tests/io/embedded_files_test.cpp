#include "io/embedded_files.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace mirq {
namespace {

TEST(EmbeddedFiles, ReadsAnEntryAndKeepsThePosition) {
  test::TempDir dir;
  auto path = dir.write("e.bin", test::Bytes().i32(1).i32(2).raw({9, 8, 7}).data());
  FileHandle file = OpenFile(path.wstring(), "rb");
  BinaryReader in(file.get());
  int32_t first = 0;
  in.read(first);
  const EmbeddedFileTable table = {{EMBED_PICTURE, 8, 3}, {EMBED_OBJECT, 9, 3}, {EMBED_OBJECT, 0xFFFFFFF0u, 0x20}};
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadEmbeddedBytes(in, table, 0, bytes));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{9, 8, 7}));
  EXPECT_EQ(in.tell(), 4);
  EXPECT_FALSE(ReadEmbeddedBytes(in, table, 1, bytes));  // runs one byte past the end
  EXPECT_FALSE(ReadEmbeddedBytes(in, table, 2, bytes));  // offset and size overflow 32 bits
  EXPECT_FALSE(ReadEmbeddedBytes(in, table, 3, bytes));
  EXPECT_FALSE(ReadEmbeddedBytes(in, table, -1, bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(in.tell(), 4);
}

// Records are read narrowed to their length; the files they name lie after all records.
TEST(EmbeddedFiles, ReadsPastTheRecordTheReaderIsNarrowedTo) {
  test::TempDir dir;
  auto path = dir.write("e.bin", test::Bytes().i32(1).i32(2).raw({9, 8, 7}).data());
  FileHandle file = OpenFile(path.wstring(), "rb");
  BinaryReader in(file.get());
  const int64_t outer = in.narrow(4);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadEmbeddedBytes(in, {{EMBED_PICTURE, 8, 3}}, 0, bytes));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{9, 8, 7}));
  EXPECT_EQ(in.end(), 4);
  EXPECT_EQ(in.tell(), 0);
  in.restoreEnd(outer);
}

}  // namespace
}  // namespace mirq
