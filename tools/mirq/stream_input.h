// A file named as input that is no regular file (a pipe, a device) is read into a temporary
// file first, under a time limit and a size limit, so that a pipe nobody writes to or a
// device without end cannot hold the tool for ever; the readers then read the copy.
#pragma once

#include <string>

#include "output/temporary_file.h"

namespace mirq_tool {

class StreamInput {
 public:
  // Empty when file can be read (a regular file is read as it is); else why not, naming it.
  std::string Open(const std::string& file);
  // Where the readers read it: the file itself or the copy.
  const std::string& path() const { return copy_.made() ? copy_.path() : file_; }
  // A reader's reason, told of the file the user named.
  std::string Named(std::string reason) const;

 private:
  std::string Copy(int fd);

  std::string file_;
  TemporaryFile copy_;
};

}  // namespace mirq_tool
