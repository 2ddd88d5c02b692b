#include "command_line.h"

#include <mirq/mirq.h>

#include <CLI/CLI.hpp>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "command.h"
#include "completion.h"
#include "engine_messages.h"
#include "library_folder.h"
#include "output/output_file.h"

namespace mirq_tool {
namespace {

constexpr int kUsageStatus = 2;
constexpr const char* kCommonNote = "Every command also takes --library DIR and -q, --quiet, before or after its name.";

// Help and usage lines show each command's arguments as the table writes them.
class UsageFormatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App* app, std::string name) const override {
    for (const Command& command : Commands())
      if (app->get_name() == command.name)
        return "Usage: mirq " + std::string(command.name) + (*command.usage ? " " : "") + command.usage + "\n";
    return "Usage: " + name + " [--library DIR] [--quiet] COMMAND [ARGS]\n";
  }
};

CLI::App* Chosen(const CLI::App& app) {
  const std::vector<CLI::App*> chosen = app.get_subcommands();
  return chosen.empty() ? nullptr : chosen.front();
}

int UsageFailure(const CLI::App& app, const std::string& reason) {
  const CLI::App* command = Chosen(app);
  const CLI::App& shown = command ? *command : app;
  const std::string help = command ? "mirq " + command->get_name() + " --help" : "mirq --help";
  std::fprintf(stderr, "mirq: %s\n%sRun '%s' for more.\n", reason.c_str(),
               UsageFormatter().make_usage(&shown, "mirq").c_str(), help.c_str());
  return kUsageStatus;
}

// Without a command, the first word that is no option names the command the user meant.
std::string UnknownCommand(int argc, char** argv, const std::string& otherwise) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--library") ++i;
    else if (word.empty() || word[0] != '-') return "unknown command '" + word + "'";
  }
  return otherwise;
}

bool ApplyLibraryFolder(const CommonOptions& common) {
  const std::filesystem::path folder = LibraryFolder(common.library);
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
  if (error || MirqSetApplicationFolder(Widen(absolute.string()).c_str()) != S_OK) {
    Fail("cannot use library folder " + folder.string());
    return false;
  }
  return true;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  CLI::App app("mirq: renders effects and reads and writes the files of an effect library, without a host.", "mirq");
  app.formatter(std::make_shared<UsageFormatter>());
  app.set_version_flag("--version", "mirq " MIRQ_VERSION);
  app.require_subcommand(1);
  // Options a command does not know go up to the common ones, so those go anywhere.
  app.fallthrough();
  CommonOptions common;
  app.add_option("--library", common.library, "the folder library paths start from (default: the installed library)")
      ->type_name("DIR");
  app.add_flag("-q,--quiet", common.quiet, "no progress and no warnings; errors still print");
  app.footer("mirq COMMAND --help shows the arguments of a command.");

  std::map<const CLI::App*, CommandRun> runs;
  for (const Command& command : Commands()) {
    CLI::App* sub = app.add_subcommand(command.name, command.summary);
    sub->footer("");
    runs[sub] = command.declare(*sub);
    sub->footer(sub->get_footer() + (sub->get_footer().empty() ? "" : "\n") + kCommonNote);
  }
  if (argc < 2) {
    std::fputs(app.help().c_str(), stderr);
    return kUsageStatus;
  }
  if (argv[1] == std::string(kCompletionRequest)) return PrintCompletions(app, {argv + 2, argv + argc});
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::CallForVersion& version) {
    std::printf("%s\n", version.what());
    return 0;
  } catch (const CLI::ParseError& error) {
    return UsageFailure(app, Chosen(app) ? error.what() : UnknownCommand(argc, argv, error.what()));
  }
  if (!ApplyLibraryFolder(common)) return 1;
  RemoveTemporariesOnSignals();
  // A reader that went away is a write error the command reports, not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  EngineMessages messages;
  common.messages = &messages;
  int status = 0;
  try {
    status = runs.at(Chosen(app))(common);
  } catch (const UsageError& error) {
    return UsageFailure(app, error.what());
  }
  // After a failure the command said why; what the engine said besides is noise then.
  if (status == 0)
    for (const std::string& text : messages.Take()) Warn(common, text);
  // What went to standard output may still sit in its buffer: a full disk or a closed pipe
  // shows only now. A command that failed has said why already.
  if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && status == 0)
    return Fail(std::string("cannot write standard output: ") + std::strerror(errno));
  return status;
}

}  // namespace mirq_tool
