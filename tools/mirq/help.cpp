// mirq help [COMMAND]: the help of the program or of one command, as --help shows it.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "command.h"

namespace mirq_tool {

CommandRun DeclareHelp(CLI::App& command) {
  auto name = std::make_shared<std::string>();
  command.add_option("COMMAND", *name, "the command to explain (default: the program)")->type_name("");
  CLI::App* program = command.get_parent();
  return [program, name](const CommonOptions&) {
    if (name->empty()) {
      // The program's own help: help() would hand over to the command chosen, this one.
      std::fputs(program->get_formatter()->make_help(program, program->get_name(), CLI::AppFormatMode::Normal).c_str(),
                 stdout);
      return 0;
    }
    for (const CLI::App* sub : program->get_subcommands([](const CLI::App*) { return true; }))
      if (sub->get_name() == *name) {
        std::fputs(sub->help().c_str(), stdout);
        return 0;
      }
    throw UsageError("unknown command '" + *name + "'");
  };
}

}  // namespace mirq_tool
