// The built tool, run as a user runs it: exit status, what reaches stdout, the one-line reason.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "json_check.h"
#include "library_images.h"

namespace mirq::test {
namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

std::string Slurp(const std::filesystem::path& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

Outcome Mirq(const TempDir& dir, const std::string& args) {
  const std::string out = (dir.path() / "stdout").string(), err = (dir.path() / "stderr").string();
  const int status = std::system((std::string("'") + MIRQ_TOOL + "' " + args + " >'" + out + "' 2>'" + err + "'").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
}

TEST(MirqCommand, DumpPrintsTextOrJson) {
  TempDir dir;
  const std::string file = dir.write("in.ZRP", PathFile()).string();
  const Outcome text = Mirq(dir, "dump '" + file + "'");
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out.rfind("file: \"" + file + "\"\nheader:\n  file_type: 4 (FILE_PATH)\n", 0), 0u) << text.out;
  const Outcome json = Mirq(dir, "dump --json '" + file + "'");
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_TRUE(JsonCheck::Valid(json.out)) << json.out;
  EXPECT_EQ(json.err, "");
}

TEST(MirqCommand, FailuresExitNonZeroWithOneLineNamingTheFile) {
  TempDir dir;
  std::vector<uint8_t> cut = LightFile();
  cut.resize(cut.size() / 2);
  const std::string file = dir.write("cut.ZRL", cut).string();
  const Outcome json = Mirq(dir, "dump '" + file + "' --json");
  EXPECT_NE(json.status, 0);
  EXPECT_EQ(json.out, "");  // no half document
  EXPECT_EQ(json.err.rfind("mirq: " + file + ": ", 0), 0u) << json.err;
  EXPECT_EQ(std::count(json.err.begin(), json.err.end(), '\n'), 1) << json.err;

  const Outcome text = Mirq(dir, "dump '" + file + "'");
  EXPECT_NE(text.status, 0);
  EXPECT_NE(text.out.find("file_type: 5 (FILE_LIGHT)"), std::string::npos) << text.out;
  EXPECT_EQ(text.err, json.err);

  for (const std::string& args : std::vector<std::string>{"dump", "dump a b", "dump '" + (dir.path() / "none").string() + "'",
                                  "library '" + (dir.path() / "none").string() + "'", "library --library"}) {
    const Outcome run = Mirq(dir, args);
    EXPECT_NE(run.status, 0) << args;
    EXPECT_EQ(run.err.rfind("mirq: ", 0), 0u) << args << ": " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
  }
}

TEST(MirqCommand, LibraryTakesTheFolderAsArgumentOrOption) {
  TempDir dir;
  dir.write("lib/light/Sun/fill.ZRL", LightFile());
  const std::string lib = (dir.path() / "lib").string();
  const Outcome positional = Mirq(dir, "library '" + lib + "'");
  EXPECT_EQ(positional.status, 0) << positional.err;
  EXPECT_NE(positional.out.find("    Sun/\n      fill.ZRL  light\n"), std::string::npos) << positional.out;
  const Outcome option = Mirq(dir, "library --library '" + lib + "'");
  EXPECT_EQ(option.out, positional.out);
  const Outcome json = Mirq(dir, "library --json '" + lib + "'");
  EXPECT_TRUE(JsonCheck::Valid(json.out)) << json.out;
  const Outcome fromEnvironment = Mirq(dir, "library");
  EXPECT_EQ(fromEnvironment.status, 0);  // the program's own folder, wherever the build put it
}

TEST(MirqCommand, HelpShowsTheUsageLines) {
  TempDir dir;
  const Outcome dump = Mirq(dir, "dump --help");
  EXPECT_EQ(dump.status, 0);
  EXPECT_EQ(dump.out.rfind("usage: mirq dump FILE [--json]\n", 0), 0u) << dump.out;
  const Outcome library = Mirq(dir, "library --help");
  EXPECT_EQ(library.out.rfind("usage: mirq library [DIR] [--library DIR] [--json]\n", 0), 0u) << library.out;
  const Outcome all = Mirq(dir, "--help");
  EXPECT_NE(all.out.find("  dump "), std::string::npos);
  EXPECT_NE(all.out.find("  library "), std::string::npos);
}

}  // namespace
}  // namespace mirq::test
