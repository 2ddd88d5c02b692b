#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "command.h"
#include "files/catalogue.h"
#include "library_folder.h"

namespace mirq_tool {

CommandRun DeclareLibrary(CLI::App& command) {
  struct Options {
    std::string folder;
    bool json = false;
  };
  auto o = std::make_shared<Options>();
  command.add_option("DIR", o->folder, "the library folder (default: --library, else the installed library)")
      ->type_name("");
  command.add_flag("--json", o->json, "print JSON instead of an indented tree");
  return [o](const CommonOptions& common) {
    Node catalogue;
    const std::string error = ScanLibrary(LibraryFolder(o->folder.empty() ? common.library : o->folder), catalogue);
    if (!error.empty()) return Fail(error);
    std::fputs((o->json ? PrintJson(catalogue) : PrintCatalogue(catalogue)).c_str(), stdout);
    return 0;
  };
}

}  // namespace mirq_tool
