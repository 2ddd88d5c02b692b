// The subcommands of the mirq tool and what they share.
#pragma once

#include <string>
#include <vector>

namespace mirq_tool {

struct Command {
  const char* name;
  const char* summary;
  const char* usage;
  // Returns the exit status; prints a one-line reason to stderr on failure.
  int (*run)(const std::vector<std::string>& args);
};

const std::vector<Command>& Commands();

int RunPreview(const std::vector<std::string>& args);
int RunSession(const std::vector<std::string>& args);
int RunDump(const std::vector<std::string>& args);
int RunLibrary(const std::vector<std::string>& args);
int RunMakeObject(const std::vector<std::string>& args);
int RunRender(const std::vector<std::string>& args);
int RunMakeLibrary(const std::vector<std::string>& args);

// Prints "mirq: reason" to stderr and returns the failure status.
int Fail(const std::string& reason);

// Takes "--name VALUE" out of args; false when the option is absent. Sets missingValue when
// the option is present without a value.
bool TakeOption(std::vector<std::string>& args, const std::string& name, std::string& value, bool& missingValue);

// Applies --library DIR (or the default library folder) as the engine's application folder.
bool ApplyLibraryOption(std::vector<std::string>& args);

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& wide);

}  // namespace mirq_tool
