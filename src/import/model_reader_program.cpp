#include "import/model_reader_program.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>

namespace mirq {

std::filesystem::path ModelReaderProgram() {
  // Found once: neither the library nor the program moves while the process runs.
  static const std::filesystem::path program = [] {
    Dl_info library{};
    if (!dladdr(reinterpret_cast<void*>(&ModelReaderProgram), &library) || !library.dli_fname) return std::filesystem::path();
    // A program linking the engine statically is named as it was started; the kernel knows it whole.
    std::error_code unknown;
    const std::filesystem::path named = library.dli_fname;
    const std::filesystem::path self =
        (named.is_absolute() ? named : std::filesystem::read_symlink("/proc/self/exe", unknown)).lexically_normal();
    const std::filesystem::path installed = self.parent_path() / MIRQ_READER_FROM_LIBRARY;
    if (::access(installed.c_str(), X_OK) == 0) return installed.lexically_normal();
    // The build tree's reader serves only what was built there: an installed engine never runs
    // a program from wherever it was once built.
    const std::filesystem::path tree = MIRQ_BUILD_TREE;
    const bool inTree = std::mismatch(tree.begin(), tree.end(), self.begin(), self.end()).first == tree.end();
    return inTree ? std::filesystem::path(MIRQ_READER_IN_BUILD) : std::filesystem::path();
  }();
  return program;
}

}  // namespace mirq
