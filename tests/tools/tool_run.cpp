#include "tool_run.h"

#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace mirq::test {
namespace {

std::string Slurp(const std::filesystem::path& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

}  // namespace

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

ToolRun RunTool(const TempDir& dir, const std::string& args) {
  const std::filesystem::path out = dir.path() / "stdout", err = dir.path() / "stderr";
  const int status = std::system((Quoted(MIRQ_TOOL) + " " + args + " >" + Quoted(out) + " 2>" + Quoted(err)).c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
}

std::filesystem::path DefaultLibrary() { return MIRQ_DEFAULT_LIBRARY; }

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
