// A file the tool writes: into a temporary file beside the target, which takes the target's
// name when complete, so a failed or interrupted write leaves the target as it was. "-" is
// standard output; an existing target that is no regular file (a device, a pipe) is written
// as a stream and never replaced (see stream_target.h); a link stays, and the file it names
// is replaced.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "output/temporary_file.h"

namespace mirq_tool {

// Who writes the bytes: the caller through Write, a writer that opens WritingTo itself, or one
// that also puts its own temporary beside WritingTo and so needs it named in a real folder.
enum class Writer { kBytes, kPath, kNamedPath };

class OutputFile {
 public:
  // Nothing when the file cannot be made; error then says why.
  static std::unique_ptr<OutputFile> Open(const std::string& target, std::string& error,
                                          Writer writer = Writer::kBytes);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Writer::kBytes only. False once any write failed; the reason comes from Commit.
  bool Write(const void* bytes, size_t length);
  // The file a path writer writes, only before Commit. For a stream target it is a
  // temporary file that Commit copies to the stream.
  const std::string& WritingTo() const { return temporary_.path(); }
  // "cannot write T: reason" after a failed write, else empty.
  std::string WriteError() const;
  // Completes the target: renamed into place or copied to the stream. Empty when done, else
  // "cannot write T: reason".
  std::string Commit();

 private:
  explicit OutputFile(std::string target) : target_(std::move(target)) {}
  std::string Failure(int error) const;
  // The path writer's file to the stream; false with error_ set.
  bool CopyToStream();

  std::string target_;
  std::string placed_;  // the file the target names, through any links
  FILE* stream_ = nullptr;  // the target written in place, else null
  TemporaryFile temporary_;
  FILE* file_ = nullptr;  // where Write goes: the stream or the temporary
  int error_ = 0;         // errno of the first failed write
};

}  // namespace mirq_tool
