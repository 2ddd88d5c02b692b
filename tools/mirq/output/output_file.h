// A file the tool writes: into a temporary file beside the target, renamed over it when
// complete, so a failed or interrupted write leaves the target as it was. "-" is standard
// output; an existing target that is no regular file (a device, a pipe) is written in place.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace mirq_tool {

class OutputFile {
 public:
  // Nothing when the file cannot be made; error then says why.
  static std::unique_ptr<OutputFile> Open(const std::string& target, std::string& error);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // False once any write failed; the reason comes from Commit.
  bool Write(const void* bytes, size_t length);
  // The file being written, for a writer that takes a path; only before Commit.
  const std::string& WritingTo() const { return temporary_.empty() ? target_ : temporary_; }
  // "cannot write T: reason" after a failed write, else empty.
  std::string WriteError() const;
  // Flushes, closes and renames into place. Empty when done, else "cannot write T: reason".
  std::string Commit();

 private:
  OutputFile(std::string target, std::string temporary, FILE* file);
  std::string Failure(int error) const;

  std::string target_, temporary_;  // temporary_ empty: writing the target itself
  FILE* file_;
  int error_ = 0;  // errno of the first failed write
};

// Standard output, or an existing target that is no regular file.
bool WritesInPlace(const std::string& target);

// Removes unfinished temporary files when the user interrupts or the process is terminated.
void RemoveTemporariesOnSignals();

}  // namespace mirq_tool
