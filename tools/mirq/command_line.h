// The whole command line: parsing, help, usage errors and running the chosen command.
#pragma once

namespace mirq_tool {

// Exit status: 0 done, 1 the command failed, 2 the command line was wrong.
int RunCommandLine(int argc, char** argv);

}  // namespace mirq_tool
