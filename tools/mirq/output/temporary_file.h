// Where an output is written before it takes its name. Unnamed (O_TMPFILE) where the file
// system allows, so that even a killed process leaves nothing behind; else a hidden name
// holding the process id, ".OUT.<pid>.XXXXXX", which a later run removes once that process
// is gone and a signal handler removes on an interrupt.
#pragma once

#include <string>

namespace mirq_tool {

class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile() { Discard(); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // A new empty file in folder for the output called file (its last path part). named: it
  // gets a name at once, for a writer that puts its own temporary beside it. False with
  // errno when none can be made.
  bool Make(const std::string& folder, const std::string& file, bool named);
  bool made() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // A path that opens this file, for a writer that takes one.
  const std::string& path() const { return path_; }
  // Gives the file the target's name, replacing what was there. False with errno.
  bool Place(const std::string& target);
  // Closes and removes it.
  void Discard();

 private:
  int fd_ = -1;
  std::string folder_, file_, path_;
  bool named_ = false;
};

// Removes what runs of the tool that are gone left of temporaries for file in folder.
void RemoveLeftoverTemporaries(const std::string& folder, const std::string& file);

// Removes named temporaries in progress when the user interrupts or the process is terminated.
void RemoveTemporariesOnSignals();

}  // namespace mirq_tool
