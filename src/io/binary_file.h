// Bounded little-endian reading and writing of library files.
//
// Files come from users and other machines: every read checks the bytes that remain before it
// copies or allocates anything, and a failed read makes the reader fail for good, so a parser
// can read a whole record and check ok() once.
//
// Records are read a field at a time: the reader reads the file a window at a time into memory
// and serves fields from there, so a field costs a copy, not a call into the stream.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/exclusive_files.h"

namespace mirq {

class FieldText;

static_assert(std::endian::native == std::endian::little, "file formats are read in host order");

struct FileCloser {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
using FileHandle = std::unique_ptr<FILE, FileCloser>;

// Opens a file named by a wide path (either separator); null on failure. Reading takes regular
// files of at most kMaxUserFileBytes only, so a folder, device or FIFO never blocks or grows.
FileHandle OpenFile(std::wstring_view path, const char* mode);

class BinaryReader {
 public:
  static constexpr int64_t kWindowBytes = int64_t{64} << 10;
  // For files read out of order, records and then files embedded after them: most of them whole.
  static constexpr int64_t kWholeFileWindowBytes = int64_t{16} << 20;

  // Reads from the current position up to the end of the file, windowBytes into memory at a
  // time. Does not own the stream and leaves its position undefined: the stream's users read
  // through the reader only.
  explicit BinaryReader(FILE* file, int64_t windowBytes = kWindowBytes);

  bool ok() const { return ok_; }
  void fail() { ok_ = false; }
  int64_t tell() const { return position_; }
  int64_t end() const { return end_; }
  // The end of the file itself, whatever narrow() has set.
  int64_t fileEnd() const { return fileEnd_; }
  uint64_t remaining() const { return ok_ ? static_cast<uint64_t>(end_ - position_) : 0; }

  // Moves to an absolute position within the file; fails beyond the end.
  bool seek(int64_t position);
  bool skip(uint64_t bytes);
  // Reads no further than position + bytes until the returned limit is restored.
  int64_t narrow(uint64_t bytes);
  void restoreEnd(int64_t end) { end_ = end; }

  bool readBytes(void* out, size_t bytes) {
    if (bytes > remaining()) {
      ok_ = false;
      return false;
    }
    if (bytes == 0) return true;
    const int64_t offset = position_ - windowStart_;
    if (offset >= 0 && static_cast<uint64_t>(offset) + bytes <= windowBytes_) {
      std::memcpy(out, window_.get() + offset, bytes);
      position_ += static_cast<int64_t>(bytes);
      return true;
    }
    return readOutsideWindow(out, bytes);
  }

  // Replaces out with the next bytes; from the window without first zeroing them.
  bool readInto(std::vector<uint8_t>& out, size_t bytes);

  template <typename T>
  bool read(T& out) {
    static_assert(std::is_trivially_copyable_v<T>);
    return readBytes(&out, sizeof(T));
  }

  // True when count elements of elementSize bytes fit in what remains; fails the reader if not.
  bool fits(uint64_t count, uint64_t elementSize);

  // A 32-bit count of UTF-16 code units, then the units. Refuses counts beyond maxUnits.
  bool readUtf16(std::u16string& out, uint32_t maxUnits);
  // The same, converted and cut to a field of capacity wide characters (terminator included).
  bool readStringField(wchar_t* field, size_t capacity);
  // readUtf16 into a field of capacity wide characters, cut as readStringField cuts.
  bool readTextField(wchar_t* field, size_t capacity, uint32_t maxUnits);
  // The same two into a field that holds only its text.
  bool readStringField(FieldText& field);
  bool readTextField(FieldText& field, uint32_t maxUnits);

 private:
  // Reads that leave the window: large ones go straight from the file, others refill it.
  bool readOutsideWindow(void* out, size_t bytes);
  // Up to bytes from the file at the reader's position; fewer where the file ends first.
  size_t readFromFile(void* out, size_t bytes);

  FILE* file_;
  int descriptor_ = -1;  // the regular file's descriptor, else -1 and reads go through the stream
  int64_t position_ = 0;
  int64_t end_ = 0;
  int64_t fileEnd_ = 0;
  bool ok_ = true;
  // Bytes of the file from windowStart_; no more than the file or windowLimit_.
  int64_t windowLimit_;
  std::unique_ptr<uint8_t[]> window_;
  size_t windowCapacity_ = 0;
  int64_t windowStart_ = 0;
  size_t windowBytes_ = 0;
  std::u16string units_;  // reused by string fields
};

class BinaryWriter {
 public:
  explicit BinaryWriter(FILE* file) : file_(file) {}

  bool ok() const { return ok_; }
  int64_t tell() const;
  bool seek(int64_t position);

  bool writeBytes(const void* data, size_t bytes);

  template <typename T>
  bool write(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    return writeBytes(&value, sizeof(T));
  }

  // A 32-bit count of UTF-16 code units, then the units, no terminator.
  bool writeUtf16(std::wstring_view text);

  // Writes a 32-bit zero to be patched later; returns its position.
  int64_t placeholder();
  // Writes at the placeholder the number of bytes after it up to the current position,
  // then returns to the current position.
  bool patchLength(int64_t placeholderPosition);

 private:
  FILE* file_;
  bool ok_ = true;
};

// Writes a file in its target's folder and gives it the target's name only when complete, so a
// failed save leaves the previous file as it was, and a killed one leaves nothing beside it.
class SafeFileWriter {
 public:
  explicit SafeFileWriter(std::wstring_view target);
  ~SafeFileWriter();
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  FILE* file() const { return file_.get(); }
  bool opened() const { return file_ != nullptr; }
  // Flushes, closes and renames over the target, which keeps the permissions of the file it
  // replaces. False when anything failed; the target is then untouched.
  bool commit();
  // When written, commits; on any failure shows the user a message naming the target and the
  // system's reason. S_OK or E_FAIL.
  long finish(bool written);

 private:
  bool fail(int error);

  std::string target_;
  FolderHandle folder_;
  std::unique_ptr<NewFile> temporary_;
  FileHandle file_;  // writes to temporary_ through a descriptor of its own
  int error_ = 0;  // errno of the first failure
};

}  // namespace mirq
