// The subcommands of the mirq tool and what they share.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace mirq_tool {

class EngineMessages;

// The options every command takes, before or after its name.
struct CommonOptions {
  std::string library;  // empty: the default library
  bool quiet = false;
  EngineMessages* messages = nullptr;  // what the engine said and no command printed yet
};

// Runs a parsed command; returns the exit status (0, or 1 after printing why).
using CommandRun = std::function<int(const CommonOptions&)>;

struct Command {
  const char* name;
  const char* summary;
  const char* usage;  // the arguments, as the usage line shows them
  // Declares the command's arguments and options; what it returns runs the command once they
  // are parsed.
  CommandRun (*declare)(CLI::App& command);
};

// Every command, in the order help lists them. A new command is one file with its declare
// function and one line in this table.
const std::vector<Command>& Commands();

CommandRun DeclarePreview(CLI::App& command);
CommandRun DeclareSession(CLI::App& command);
CommandRun DeclareDump(CLI::App& command);
CommandRun DeclareLibrary(CLI::App& command);
CommandRun DeclareMakeObject(CLI::App& command);
CommandRun DeclareImport(CLI::App& command);
CommandRun DeclareRender(CLI::App& command);
CommandRun DeclareMakeLibrary(CLI::App& command);
CommandRun DeclareAddFolder(CLI::App& command);
CommandRun DeclareRename(CLI::App& command);
CommandRun DeclareDelete(CLI::App& command);
CommandRun DeclareCopy(CLI::App& command);
CommandRun DeclareImportPicture(CLI::App& command);
CommandRun DeclareGallery(CLI::App& command);
CommandRun DeclareView(CLI::App& command);
CommandRun DeclareEdit(CLI::App& command);
CommandRun DeclareHelp(CLI::App& command);

// A command line the parser accepted that still makes no sense (options that do not fit
// together): reported like a parse error, with the usage, exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Prints "mirq: reason" to stderr and returns the failure status.
int Fail(const std::string& reason);
// Prints "mirq: warning: text" to stderr unless quiet.
void Warn(const CommonOptions& common, const std::string& text);

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& wide);

}  // namespace mirq_tool
