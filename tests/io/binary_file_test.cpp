#include "io/binary_file.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "support/test_support.h"

namespace mirq {
namespace {

using test::Bytes;
using test::TempDir;

TEST(BinaryReader, ReadsValuesAndFailsForGoodPastTheEnd) {
  TempDir dir;
  auto path = dir.write("a.bin", Bytes().i32(7).f32(1.5f).u16string(u"ab").data());
  FileHandle file = OpenFile(path.wstring(), "rb");
  ASSERT_TRUE(file);
  BinaryReader in(file.get());
  int32_t i = 0;
  float f = 0;
  std::u16string s;
  EXPECT_TRUE(in.read(i) && in.read(f) && in.readUtf16(s, 10));
  EXPECT_EQ(i, 7);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(s, u"ab");
  EXPECT_EQ(in.remaining(), 0u);
  EXPECT_FALSE(in.read(i));
  EXPECT_FALSE(in.ok());
  EXPECT_EQ(in.remaining(), 0u);
}

TEST(BinaryReader, RefusesCountsLargerThanWhatRemains) {
  TempDir dir;
  auto path = dir.write("a.bin", Bytes().i32(0x7FFFFFFF).u32(0).data());
  FileHandle file = OpenFile(path.wstring(), "rb");
  BinaryReader in(file.get());
  std::u16string s;
  EXPECT_FALSE(in.readUtf16(s, 0x7FFFFFFF));
  EXPECT_TRUE(s.empty());
  EXPECT_FALSE(in.ok());
}

TEST(BinaryReader, StringFieldsAreCutButTheStreamStaysInStep) {
  TempDir dir;
  auto path = dir.write("a.bin", Bytes().u16string(u"abcdef").i32(42).data());
  FileHandle file = OpenFile(path.wstring(), "rb");
  BinaryReader in(file.get());
  wchar_t field[4];
  int32_t after = 0;
  EXPECT_TRUE(in.readStringField(field, 4));
  EXPECT_STREQ(field, L"abc");
  EXPECT_TRUE(in.read(after));
  EXPECT_EQ(after, 42);
}

TEST(BinaryReader, NarrowedWindowStopsReadsAtItsEnd) {
  TempDir dir;
  auto path = dir.write("a.bin", Bytes().i32(1).i32(2).i32(3).data());
  FileHandle file = OpenFile(path.wstring(), "rb");
  BinaryReader in(file.get());
  int32_t v = 0;
  int64_t outer = in.narrow(4);
  EXPECT_TRUE(in.read(v));
  EXPECT_EQ(in.remaining(), 0u);
  in.restoreEnd(outer);
  EXPECT_TRUE(in.read(v));
  EXPECT_EQ(v, 2);
  EXPECT_FALSE(in.skip(8));
}

// Reads inside a window, across its edge, back before it, larger than it, and past a file that
// shrank under the reader: each value is where the file has it, and the end still fails.
TEST(BinaryReader, ReadsAcrossItsWindowAsTheFileHasIt) {
  TempDir dir;
  constexpr int32_t kValues = 3 * (BinaryReader::kWindowBytes / 4) + 5;
  Bytes content;
  for (int32_t i = 0; i < kValues; ++i) content.i32(i);
  auto path = dir.write("a.bin", content.data());
  FileHandle file = OpenFile(path.wstring(), "rb");
  BinaryReader in(file.get());
  auto valueAt = [&](int32_t index) {
    int32_t v = -1;
    return in.seek(int64_t{index} * 4) && in.read(v) ? v : -1;
  };
  const int32_t edge = BinaryReader::kWindowBytes / 4;
  for (int32_t index : {0, edge - 1, edge, 2, 2 * edge + 1, edge - 1, kValues - 1}) EXPECT_EQ(valueAt(index), index);
  // A value split by the window's edge.
  ASSERT_TRUE(in.seek(BinaryReader::kWindowBytes - 2));
  uint8_t split[8];
  ASSERT_TRUE(in.readBytes(split, sizeof split));
  EXPECT_EQ(split[2], static_cast<uint8_t>(edge & 0xFF));
  // Byte runs into a vector, inside the window and across its edge.
  std::vector<uint8_t> run;
  ASSERT_TRUE(in.seek(4) && in.readInto(run, 8));
  EXPECT_EQ(run, (std::vector<uint8_t>{1, 0, 0, 0, 2, 0, 0, 0}));
  ASSERT_TRUE(in.seek(BinaryReader::kWindowBytes - 4) && in.readInto(run, 8));
  EXPECT_EQ(run[4], static_cast<uint8_t>(edge & 0xFF));
  // More than a window at once.
  std::vector<int32_t> all(static_cast<size_t>(kValues));
  ASSERT_TRUE(in.seek(0) && in.readBytes(all.data(), all.size() * 4));
  EXPECT_EQ(all[static_cast<size_t>(2 * edge + 3)], 2 * edge + 3);
  int32_t v = 0;
  EXPECT_FALSE(in.read(v));

  // A run longer than the file is refused before anything is allocated for it.
  std::rewind(file.get());
  BinaryReader tooFar(file.get());
  std::vector<uint8_t> none;
  EXPECT_FALSE(tooFar.readInto(none, size_t{1} << 40));
  EXPECT_EQ(none.capacity(), 0u);
  EXPECT_FALSE(tooFar.ok());

  std::rewind(file.get());
  BinaryReader shrunk(file.get());
  std::filesystem::resize_file(path, 8);
  EXPECT_FALSE(shrunk.seek(int64_t{edge} * 4) && shrunk.read(v));
  EXPECT_FALSE(shrunk.ok());
}

// A reader sizes a regular file by its descriptor: bytes the stream holds unwritten count too.
TEST(BinaryReader, SeesWhatTheStreamHasNotYetWritten) {
  FileHandle file(std::tmpfile());
  ASSERT_TRUE(file);
  const int32_t values[2] = {5, 6};
  ASSERT_EQ(std::fwrite(values, sizeof values, 1, file.get()), 1u);
  BinaryReader atEnd(file.get());
  EXPECT_TRUE(atEnd.ok());
  EXPECT_EQ(atEnd.fileEnd(), 8);
  EXPECT_EQ(atEnd.remaining(), 0u);
  int32_t v = 0;
  EXPECT_TRUE(atEnd.seek(4) && atEnd.read(v));
  EXPECT_EQ(v, 6);
}

TEST(BinaryReader, DirectoriesAreNotFiles) {
  TempDir dir;
  EXPECT_FALSE(OpenFile(dir.wide(), "rb"));
}

TEST(BinaryWriter, PatchesLengthsAndReturnsToTheEnd) {
  TempDir dir;
  std::wstring path = dir.wide() + L"out.bin";
  {
    FileHandle file = OpenFile(path, "wb");
    BinaryWriter out(file.get());
    int64_t at = out.placeholder();
    out.write(int32_t{5});
    out.writeUtf16(L"特");
    EXPECT_TRUE(out.patchLength(at));
    out.write(int32_t{9});
    EXPECT_TRUE(out.ok());
  }
  std::ifstream in(dir.path() / "out.bin", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes.size(), 18u);
  EXPECT_EQ(bytes[0], 10);  // 4 + 4 + 2 bytes after the placeholder
  EXPECT_EQ(bytes[14], 9);
}

TEST(SafeFileWriter, LeavesTheOldFileWhenNotCommitted) {
  TempDir dir;
  auto target = dir.write("keep.bin", {1, 2, 3});
  {
    SafeFileWriter writer(target.wstring());
    ASSERT_TRUE(writer.opened());
    std::fputs("partial", writer.file());
  }
  EXPECT_EQ(std::filesystem::file_size(target), 3u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  {
    SafeFileWriter writer(target.wstring());
    std::fputs("whole", writer.file());
    EXPECT_TRUE(writer.commit());
  }
  EXPECT_EQ(std::filesystem::file_size(target), 5u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A process killed while it writes leaves the old file and nothing beside it.
TEST(SafeFileWriter, AKillWhileWritingLeavesNothingBehind) {
  TempDir dir;
  const auto target = dir.write("keep.MIRQ", {1, 2, 3});
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SafeFileWriter writer(target.wstring());
    std::fputs("partial", writer.file());
    std::fflush(writer.file());
    std::raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"keep.MIRQ"});
  EXPECT_EQ(std::filesystem::file_size(target), 3u);
}

TEST(SafeFileWriter, FailsToOpenInAMissingFolder) {
  TempDir dir;
  SafeFileWriter writer((dir.path() / "missing" / "x.bin").wstring());
  EXPECT_FALSE(writer.opened());
  EXPECT_FALSE(writer.commit());
}

}  // namespace
}  // namespace mirq
