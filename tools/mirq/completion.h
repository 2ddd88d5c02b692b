// Candidates for the word a shell completes on a mirq command line: the shells' completion
// scripts ask the program itself, so they always know its commands and options.
#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace mirq_tool {

// The first word of a completion request; the words after it are the command line after
// "mirq", the last one the word being completed (empty for a new word).
inline constexpr const char* kCompletionRequest = "__complete";

// Prints the candidates, one a line: command names, the options of the command given (and the
// common ones), or library paths with '/' (a folder ends with '/'). Nothing when the shell's
// own file names fit better, as for an option's value.
int PrintCompletions(const CLI::App& program, std::vector<std::string> words);

}  // namespace mirq_tool
