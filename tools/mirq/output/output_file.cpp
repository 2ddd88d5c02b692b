#include "output/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "output/stream_target.h"

namespace mirq_tool {
namespace {

// Where a target that is a link leads: the file it names is replaced and the link stays.
std::filesystem::path Followed(std::filesystem::path path) {
  std::error_code error;
  for (int links = 0; links < 40 && std::filesystem::is_symlink(path, error); ++links) {
    const std::filesystem::path to = std::filesystem::read_symlink(path, error);
    if (error) break;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return path;
}

}  // namespace

std::unique_ptr<OutputFile> OutputFile::Open(const std::string& target, std::string& error, Writer writer) {
  std::unique_ptr<OutputFile> output(new OutputFile(target == "-" ? "standard output" : target));
  if (target == "-") {
    // Picture bytes would garble the terminal.
    if (isatty(STDOUT_FILENO)) {
      error = "standard output is a terminal; redirect it or name a file";
      return nullptr;
    }
    output->stream_ = stdout;
  } else if (WritesInPlace(target)) {
    if (!(output->stream_ = OpenStreamTarget(target, error))) return nullptr;
  }
  if (output->stream_) WidenPipe(output->stream_);
  if (output->stream_ && writer == Writer::kBytes) {
    output->file_ = output->stream_;
    return output;
  }
  // A path writer's file for a stream waits in the temporary folder.
  const std::filesystem::path path = output->stream_ ? std::filesystem::path(target) : Followed(target);
  output->placed_ = path.string();
  const std::string folder = output->stream_ ? std::filesystem::temp_directory_path().string()
                                             : path.parent_path().string();
  const std::string file = path.filename().string();
  RemoveLeftoverTemporaries(folder, file);
  if (!output->temporary_.Make(folder, file, writer == Writer::kNamedPath)) {
    error = output->Failure(errno);
    return nullptr;
  }
  if (writer == Writer::kBytes) {
    const int fd = dup(output->temporary_.fd());
    if (fd < 0 || !(output->file_ = fdopen(fd, "wb"))) {
      error = output->Failure(errno);
      if (fd >= 0) close(fd);
      return nullptr;
    }
  }
  return output;
}

OutputFile::~OutputFile() {
  if (file_ && file_ != stream_) std::fclose(file_);
  if (stream_ && stream_ != stdout) std::fclose(stream_);
}

bool OutputFile::Write(const void* bytes, size_t length) {
  if (error_ == 0 && std::fwrite(bytes, 1, length, file_) != length) error_ = errno ? errno : EIO;
  return error_ == 0;
}

std::string OutputFile::Failure(int error) const { return "cannot write " + target_ + ": " + std::strerror(error); }

std::string OutputFile::WriteError() const { return error_ ? Failure(error_) : std::string(); }

bool OutputFile::CopyToStream() {
  // A writer with its own temporary replaced the file by name: read what the name holds now.
  const int fd = open(temporary_.path().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error_ = errno;
    return false;
  }
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error_ = errno;
    if (got <= 0 || std::fwrite(buffer.data(), 1, static_cast<size_t>(got), stream_) != static_cast<size_t>(got)) break;
  }
  if (error_ == 0 && std::ferror(stream_)) error_ = errno ? errno : EIO;
  close(fd);
  return error_ == 0;
}

std::string OutputFile::Commit() {
  if (file_ && file_ != stream_) {
    if (std::fflush(file_) != 0 && error_ == 0) error_ = errno;
    if (std::fclose(file_) != 0 && error_ == 0) error_ = errno;
  }
  file_ = nullptr;
  if (error_ == 0 && stream_ && temporary_.made()) CopyToStream();
  if (stream_) {
    errno = 0;
    if (std::fflush(stream_) != 0 && error_ == 0) error_ = errno ? errno : EIO;
    FILE* stream = stream_;
    stream_ = nullptr;
    if (stream != stdout && std::fclose(stream) != 0 && error_ == 0) error_ = errno;
    temporary_.Discard();
  } else if (error_ == 0 && !temporary_.Place(placed_)) {
    error_ = errno;
  }
  return error_ ? Failure(error_) : std::string();
}

}  // namespace mirq_tool
