#include "default_library.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

namespace mirq_gst {

std::string DefaultLibrary() {
  if (const char* folder = std::getenv("MIRQ_APP_DIR")) return folder;
  Dl_info self{};
  if (!dladdr(reinterpret_cast<void*>(&DefaultLibrary), &self) || !self.dli_fname) return {};
  const std::filesystem::path plugins = std::filesystem::path(self.dli_fname).parent_path();
  // Relative to the plugin's folder: the build system knows both places.
  for (const char* relative : {MIRQ_INSTALLED_LIBRARY, MIRQ_BUILD_TREE_LIBRARY}) {
    std::error_code error;
    const std::filesystem::path candidate = (plugins / relative).lexically_normal();
    if (std::filesystem::is_directory(candidate, error)) return candidate.string();
  }
  return {};
}

}  // namespace mirq_gst
