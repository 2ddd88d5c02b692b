#include "import/model_reader_program.h"

#include <dlfcn.h>
#include <unistd.h>

namespace mirq {

std::filesystem::path ModelReaderProgram() {
  // Found once: neither the library nor the program moves while the process runs.
  static const std::filesystem::path program = [] {
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&ModelReaderProgram), &library) && library.dli_fname) {
      const std::filesystem::path installed =
          std::filesystem::path(library.dli_fname).parent_path() / MIRQ_READER_FROM_LIBRARY;
      if (::access(installed.c_str(), X_OK) == 0) return installed.lexically_normal();
    }
    return std::filesystem::path(MIRQ_READER_IN_BUILD);
  }();
  return program;
}

}  // namespace mirq
