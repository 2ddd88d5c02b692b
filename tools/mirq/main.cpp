// mirq: the engine without a host.
#include <clocale>

#include "command_line.h"

int main(int argc, char** argv) {
  // Arguments, paths and printed names are UTF-8 whatever the user's locale.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  return mirq_tool::RunCommandLine(argc, argv);
}
