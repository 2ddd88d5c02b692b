// mirq: the engine without a host.
#include <clocale>
#include <cstdio>
#include <cstring>

#include "command.h"

namespace {

void PrintUsage() {
  std::puts("usage: mirq COMMAND [ARGS] [--library DIR]\n\ncommands:");
  for (const auto& command : mirq_tool::Commands()) std::printf("  %-13s %s\n", command.name, command.summary);
  std::puts("\nmirq COMMAND --help shows the arguments of a command.");
}

}  // namespace

int main(int argc, char** argv) {
  // Arguments, paths and printed names are UTF-8 whatever the user's locale.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    PrintUsage();
    return argc < 2 ? 2 : 0;
  }
  for (const auto& command : mirq_tool::Commands()) {
    if (std::strcmp(argv[1], command.name) != 0) continue;
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const std::string& arg : args) {
      if (arg == "--help" || arg == "-h") {
        std::printf("usage: mirq %s %s\n%s\n", command.name, command.usage, command.summary);
        return 0;
      }
    }
    return command.run(args);
  }
  return mirq_tool::Fail(std::string("unknown command '") + argv[1] + "' (see mirq --help)");
}
