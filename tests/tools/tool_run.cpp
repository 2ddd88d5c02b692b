#include "tool_run.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <sstream>

extern char** environ;

namespace mirq::test {

std::string Slurp(const std::filesystem::path& path) {
  std::stringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

ToolRun RunTool(const TempDir& dir, const std::string& args, const std::string& stdoutTarget) {
  const std::filesystem::path out = dir.path() / "stdout", err = dir.path() / "stderr";
  // exec: the shell becomes the tool, so the child's usage is the tool's own.
  const std::string command = "exec " + Quoted(MIRQ_TOOL) + " " + args + " >" +
                              (stdoutTarget.empty() ? Quoted(out) : stdoutTarget) + " 2>" + Quoted(err);
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return {-1, "", "", 0};
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, stdoutTarget.empty() ? Slurp(out) : "", Slurp(err),
          usage.ru_maxrss};
}

std::filesystem::path DefaultLibrary() { return MIRQ_DEFAULT_LIBRARY; }

std::filesystem::path DemoEffect(const std::string& name) {
  return DefaultLibrary() / "effect" / "Demo" / (name + ".MIRQ");
}

std::vector<std::filesystem::path> LibraryFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DefaultLibrary())) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && extension != ".png" && extension != ".xml") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace mirq::test
