// Running the built tool over the generated default library, as a user runs them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace mirq::test {

struct ToolRun {
  int status;  // the exit status, -1 when the tool died of a signal
  std::string out, err;
  long peakKilobytes;  // the tool's peak resident memory
};

// Runs mirq with args (already quoted for the shell), output captured in files of dir, or
// standard output sent to stdoutTarget when given.
ToolRun RunTool(const TempDir& dir, const std::string& args, const std::string& stdoutTarget = "");
std::string Quoted(const std::filesystem::path& path);
std::string Slurp(const std::filesystem::path& path);

// The library the build wrote with `mirq make-library`.
std::filesystem::path DefaultLibrary();
std::filesystem::path DemoEffect(const std::string& name);
// Its files of the engine's types (not pictures or the list), sorted.
std::vector<std::filesystem::path> LibraryFiles();

}  // namespace mirq::test
