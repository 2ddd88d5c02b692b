#include "io/binary_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "mirq/MirqTypes.h"
#include "platform/field_text.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/text.h"

namespace mirq {

FileHandle OpenFile(std::wstring_view path, const char* mode) {
  std::filesystem::path fsPath = ToFsPath(path);
  if (mode[0] != 'r') return FileHandle(std::fopen(fsPath.c_str(), mode));
  // Files to read are named by users and by file content: regular files of a sane size only.
  const int fd = OpenRegularFile(fsPath, kMaxUserFileBytes);
  if (fd < 0) return nullptr;
  FileHandle file(fdopen(fd, mode));
  if (!file) ::close(fd);
  return file;
}

BinaryReader::BinaryReader(FILE* file, int64_t windowBytes) : file_(file), windowLimit_(windowBytes) {
  if (!file_) {
    ok_ = false;
    return;
  }
  position_ = ftello(file_);
  // Bytes written to the stream and still in its buffer belong to the file that is read.
  if (position_ < 0 || std::fflush(file_) != 0) {
    ok_ = false;
    return;
  }
  // A regular file is sized and read by its descriptor: seeking a stream to its end reads the
  // last block, and each window would cost a seek as well as the read.
  struct stat status {};
  descriptor_ = fileno(file_);
  if (descriptor_ >= 0 && ::fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) {
    end_ = status.st_size;
  } else {
    descriptor_ = -1;
    if (fseeko(file_, 0, SEEK_END) != 0 || (end_ = ftello(file_)) < 0) {
      ok_ = false;
      return;
    }
  }
  fileEnd_ = end_;
  if (end_ < position_) ok_ = false;
}

bool BinaryReader::seek(int64_t position) {
  // The stream is positioned only when the window is refilled.
  if (!ok_ || position < 0 || position > end_) {
    ok_ = false;
    return false;
  }
  position_ = position;
  return true;
}

bool BinaryReader::skip(uint64_t bytes) {
  if (bytes > remaining()) {
    ok_ = false;
    return false;
  }
  return seek(position_ + static_cast<int64_t>(bytes));
}

int64_t BinaryReader::narrow(uint64_t bytes) {
  int64_t previous = end_;
  if (bytes > remaining()) ok_ = false;
  else end_ = position_ + static_cast<int64_t>(bytes);
  return previous;
}

size_t BinaryReader::readFromFile(void* out, size_t bytes) {
  if (descriptor_ < 0) return fseeko(file_, position_, SEEK_SET) == 0 ? fread_unlocked(out, 1, bytes, file_) : 0;
  size_t done = 0;
  while (done < bytes) {
    const ssize_t got = ::pread(descriptor_, static_cast<uint8_t*>(out) + done, bytes - done,
                                static_cast<off_t>(position_ + static_cast<int64_t>(done)));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // the end of a file that shrank, or an error
    done += static_cast<size_t>(got);
  }
  return done;
}

bool BinaryReader::readOutsideWindow(void* out, size_t bytes) {
  // Called with bytes checked against what remains, so the file holds them unless it shrank.
  if (bytes >= static_cast<size_t>(windowLimit_)) {
    if (readFromFile(out, bytes) != bytes) {
      ok_ = false;
      return false;
    }
    position_ += static_cast<int64_t>(bytes);
    return true;
  }
  const auto wanted = static_cast<size_t>(std::min<int64_t>(windowLimit_, fileEnd_ - position_));
  if (windowCapacity_ < wanted) {
    // Not zeroed first: the read overwrites what it serves, and a window can be a whole file.
    window_ = std::make_unique_for_overwrite<uint8_t[]>(wanted);
    windowCapacity_ = wanted;
  }
  windowStart_ = position_;
  windowBytes_ = readFromFile(window_.get(), wanted);
  if (windowBytes_ < bytes) {
    ok_ = false;
    return false;
  }
  std::memcpy(out, window_.get(), bytes);
  position_ += static_cast<int64_t>(bytes);
  return true;
}

bool BinaryReader::readInto(std::vector<uint8_t>& out, size_t bytes) {
  // Checked before anything is allocated: the count comes from the file.
  if (bytes > remaining()) {
    ok_ = false;
    return false;
  }
  const int64_t offset = position_ - windowStart_;
  if (offset >= 0 && static_cast<uint64_t>(offset) + bytes <= windowBytes_) {
    const uint8_t* from = window_.get() + offset;
    out.assign(from, from + bytes);
    position_ += static_cast<int64_t>(bytes);
    return true;
  }
  out.resize(bytes);
  return readBytes(out.data(), bytes);
}

bool BinaryReader::fits(uint64_t count, uint64_t elementSize) {
  if (elementSize != 0 && count > remaining() / elementSize) {
    ok_ = false;
    return false;
  }
  return ok_;
}

bool BinaryReader::readUtf16(std::u16string& out, uint32_t maxUnits) {
  int32_t count = 0;
  if (!read(count)) return false;
  if (count < 0 || static_cast<uint32_t>(count) > maxUnits || !fits(static_cast<uint64_t>(count), 2)) {
    ok_ = false;
    return false;
  }
  out.resize(static_cast<size_t>(count));
  return readBytes(out.data(), out.size() * 2);
}

bool BinaryReader::readTextField(wchar_t* field, size_t capacity, uint32_t maxUnits) {
  // A longer stored string is still read whole so that the stream stays in step; it is cut
  // only when copied into the field.
  if (!readUtf16(units_, maxUnits)) return false;
  Utf16ToField(units_, field, capacity);
  return true;
}

bool BinaryReader::readStringField(wchar_t* field, size_t capacity) {
  return readTextField(field, capacity, static_cast<uint32_t>(remaining() / 2));
}

bool BinaryReader::readTextField(FieldText& field, uint32_t maxUnits) {
  if (!readUtf16(units_, maxUnits)) return false;
  field.assignUtf16(units_);
  return true;
}

bool BinaryReader::readStringField(FieldText& field) {
  return readTextField(field, static_cast<uint32_t>(remaining() / 2));
}

int64_t BinaryWriter::tell() const { return file_ ? ftello(file_) : -1; }

bool BinaryWriter::seek(int64_t position) {
  if (!ok_ || !file_ || fseeko(file_, position, SEEK_SET) != 0) ok_ = false;
  return ok_;
}

bool BinaryWriter::writeBytes(const void* data, size_t bytes) {
  if (!ok_ || !file_ || (bytes != 0 && std::fwrite(data, 1, bytes, file_) != bytes)) ok_ = false;
  return ok_;
}

bool BinaryWriter::writeUtf16(std::wstring_view text) {
  std::u16string units = WideToUtf16(text);
  return write(static_cast<int32_t>(units.size())) && writeBytes(units.data(), units.size() * 2);
}

int64_t BinaryWriter::placeholder() {
  int64_t position = tell();
  write(int32_t{0});
  return position;
}

bool BinaryWriter::patchLength(int64_t placeholderPosition) {
  int64_t end = tell();
  if (!ok_ || end < placeholderPosition + 4) {
    ok_ = false;
    return false;
  }
  auto length = static_cast<uint32_t>(end - placeholderPosition - 4);
  return seek(placeholderPosition) && write(length) && seek(end);
}

SafeFileWriter::SafeFileWriter(std::wstring_view target) {
  const std::filesystem::path path = ToFsPath(target);
  target_ = path.string();
  folder_ = FolderHandle(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
  if (!folder_.ok()) {
    fail(folder_.error());
    return;
  }
  temporary_ = std::make_unique<NewFile>(folder_.fd(), path.filename().string(), 0600);
  if (!temporary_->opened()) {
    fail(temporary_->error());
    return;
  }
  const int fd = ::dup(temporary_->fd());
  file_.reset(fd < 0 ? nullptr : fdopen(fd, "w+b"));
  if (!file_) {
    fail(errno);
    if (fd >= 0) ::close(fd);
  }
}

SafeFileWriter::~SafeFileWriter() = default;

bool SafeFileWriter::fail(int error) {
  if (error_ == 0) error_ = error != 0 ? error : EIO;
  return false;
}

bool SafeFileWriter::commit() {
  if (!file_) return fail(EBADF);
  bool written = std::fflush(file_.get()) == 0 && fsync(fileno(file_.get())) == 0 && !std::ferror(file_.get());
  if (!written) fail(errno);
  // Made 0600: the file takes the mode of the one it replaces, or the usual one.
  struct stat old {};
  mode_t mode = 0;
  if (::stat(target_.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  fchmod(fileno(file_.get()), mode);
  if (std::fclose(file_.release()) != 0 && written) written = fail(errno);
  if (!written) return false;
  if (const int error = temporary_->nameReplacing(std::filesystem::path(target_).filename().string())) return fail(error);
  return true;
}

long SafeFileWriter::finish(bool written) {
  if (!written) fail(errno);
  if (written && commit()) return S_OK;
  const std::wstring text = Utf8ToWide(target_) + L": " + Utf8ToWide(std::strerror(error_));
  ShowMessage(text.c_str(), L"Save failed");
  return E_FAIL;
}

}  // namespace mirq
