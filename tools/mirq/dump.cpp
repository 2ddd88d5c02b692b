#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "command.h"
#include "files/file_dump.h"
#include "library_folder.h"

namespace mirq_tool {

CommandRun DeclareDump(CLI::App& command) {
  struct Options {
    std::string file;
    bool json = false;
  };
  auto o = std::make_shared<Options>();
  command
      .add_option("FILE", o->file,
                  "any library file (.MIRQ .ZRO .ZRM .ZRP .ZRL .ZRI or a font file), from the current folder or "
                  "as a library path")
      ->required()
      ->type_name("");
  command.add_flag("--json", o->json, "print JSON instead of indented text");
  return [o](const CommonOptions& common) {
    const std::filesystem::path file = FindFile(o->file, common.library);
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return Fail(NoSuchFile(o->file, common.library));
    Node document;
    const std::string error = DumpFile(file, document);
    // Half a document is no JSON: on failure JSON prints nothing, text prints what was read.
    if (!o->json || error.empty()) std::fputs((o->json ? PrintJson(document) : PrintText(document)).c_str(), stdout);
    return error.empty() ? 0 : Fail(error);
  };
}

}  // namespace mirq_tool
