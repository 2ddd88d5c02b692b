// The built tool, run as a user runs it: exit status, what reaches stdout, the reason on stderr.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>

#include "json_check.h"
#include "library_images.h"
#include "tool_run.h"

namespace mirq::test {
namespace {

using ::testing::HasSubstr;

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(MirqCommand, DumpPrintsTextOrJson) {
  TempDir dir;
  const std::string file = dir.write("in.ZRP", PathFile()).string();
  const ToolRun text = RunTool(dir, "dump '" + file + "'");
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out.rfind("file: \"" + file + "\"\nheader:\n  file_type: 4 (FILE_PATH)\n", 0), 0u) << text.out;
  const ToolRun json = RunTool(dir, "dump --json '" + file + "'");
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_TRUE(JsonCheck::Valid(json.out)) << json.out;
  EXPECT_EQ(json.err, "");
}

TEST(MirqCommand, AMagicReachesTheTerminalWithItsControlCharactersEscaped) {
  TempDir dir;
  const std::string file =
      dir.write("esc.ZRO", Bytes().i32(2).u16string(u"ZRO\x1b]0;owned\x07\x1b[2J").data()).string();
  for (const char* json : {"", " --json"}) {
    const ToolRun dump = RunTool(dir, "dump '" + file + "'" + json);
    EXPECT_NE(dump.status, 0);
    EXPECT_NE(dump.err.find("magic \"ZRO\\u001b]0;owned\\u0007\\u001b[2J\""), std::string::npos) << dump.err;
    for (const std::string& printed : {dump.out, dump.err})
      EXPECT_EQ(std::count_if(printed.begin(), printed.end(), [](char c) { return c == '\x1b' || c == '\x07'; }), 0);
  }
}

TEST(MirqCommand, FailuresExitOneWithOneLineNamingTheFile) {
  TempDir dir;
  std::vector<uint8_t> cut = LightFile();
  cut.resize(cut.size() / 2);
  const std::string file = dir.write("cut.ZRL", cut).string();
  const ToolRun json = RunTool(dir, "dump '" + file + "' --json");
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(json.out, "");  // no half document
  EXPECT_EQ(json.err.rfind("mirq: " + file + ": ", 0), 0u) << json.err;
  EXPECT_EQ(Lines(json.err), 1u) << json.err;

  const ToolRun text = RunTool(dir, "dump '" + file + "'");
  EXPECT_EQ(text.status, 1);
  EXPECT_NE(text.out.find("file_type: 5 (FILE_LIGHT)"), std::string::npos) << text.out;
  EXPECT_EQ(text.err, json.err);

  const std::string png = dir.write("p.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13}).string();
  const ToolRun picture = RunTool(dir, "dump '" + png + "'");
  EXPECT_EQ(picture.err, "mirq: " + png + ": a PNG picture, not a library file\n");

  for (const std::string& args : {"dump " + Quoted(dir.path() / "none"), "library " + Quoted(dir.path() / "none")}) {
    const ToolRun run = RunTool(dir, args);
    EXPECT_EQ(run.status, 1) << args;
    EXPECT_EQ(run.err.rfind("mirq: ", 0), 0u) << args << ": " << run.err;
    EXPECT_EQ(Lines(run.err), 1u) << args << ": " << run.err;
  }
}

// A file name given without its folders, as a user remembers it, points to the library paths
// that end with it.
TEST(MirqCommand, ANameNotFoundSuggestsTheLibraryPathsEndingWithIt) {
  TempDir dir;
  const std::string library = "--library " + Quoted(DefaultLibrary()) + " ";
  for (const char* command : {"render PagePeel.MIRQ -o x.png", "dump pagepeel.mirq", "preview PagePeel.MIRQ -o x.png",
                              "dump Demo/PagePeel.MIRQ"}) {
    const ToolRun run = RunTool(dir, library + command);
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_THAT(run.err, HasSubstr("no such file, here or in the library; did you mean effect\\Demo\\PagePeel.MIRQ?"))
        << command;
  }
  // Only whole names match: "Peel.MIRQ" is no file of the library.
  const ToolRun part = RunTool(dir, library + "dump Peel.MIRQ");
  EXPECT_EQ(part.err, "mirq: Peel.MIRQ: no such file, here or in the library\n");
}

TEST(MirqCommand, HelpCommandShowsWhatHelpOptionsShow) {
  TempDir dir;
  const std::pair<const char*, const char*> same[] = {
      {"help", "--help"}, {"help render", "render --help"}, {"help add-folder", "add-folder --help"}, {"help help", "help --help"}};
  for (const auto& [asked, option] : same) {
    const ToolRun help = RunTool(dir, asked), shown = RunTool(dir, option);
    EXPECT_EQ(help.status, 0) << asked << ": " << help.err;
    EXPECT_FALSE(help.out.empty()) << asked;
    EXPECT_EQ(help.out, shown.out) << asked;
  }
  const ToolRun unknown = RunTool(dir, "help rendr");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_THAT(unknown.err, HasSubstr("unknown command 'rendr'"));
}

// What the shells' completion offers: the program answers for the word being completed.
TEST(MirqCommand, CompletionOffersCommandsOptionsAndLibraryPaths) {
  TempDir dir;
  const std::string library = Quoted(DefaultLibrary());
  const struct {
    std::string words, offered;
  } cases[] = {
      {"ren", "rename\nrender\n"},
      {"--qu", "--quiet\n"},
      {"render --chan", "--channel\n--channel-fit\n"},
      {"--library " + library + " render eff", "effect/\n"},
      {"--library " + library + " dump effect/Demo/Wipe", "effect/Demo/WipeRight.MIRQ\neffect/Demo/WipeUp.MIRQ\n"},
      {"--library " + library + " view 'effect\\Demo\\Fly'", "effect/Demo/FlyIn.MIRQ\n"},
      {"render x.MIRQ -o ''", ""},   // a file of the shell's own
      {"--library ''", ""},          // a folder of the shell's own
      {"render x.MIRQ --view 4", ""},  // a value nothing completes
  };
  for (const auto& c : cases) {
    const ToolRun run = RunTool(dir, "__complete -- " + c.words);
    EXPECT_EQ(run.status, 0) << c.words << ": " << run.err;
    EXPECT_EQ(run.out, c.offered) << c.words;
  }
}

TEST(MirqCommand, WrongCommandLinesExitTwoNamingWhatIsWrongWithTheUsage) {
  TempDir dir;
  const std::string effect = Quoted(DemoEffect("FlyIn")), out = Quoted(dir.path() / "x.png");
  struct Case {
    std::string args, says;
  };
  const Case cases[] = {
      {"", "Usage: mirq [--library DIR] [--quiet] COMMAND"},
      {"bogus", "unknown command 'bogus'"},
      {"--bogus dump x", "--bogus"},
      {"render " + effect + " --bogus -o " + out, "--bogus"},
      {"render " + effect + " -o " + out + " --size", "--size"},
      {"render " + effect + " --progress 40.4.1 -o " + out, "--progress: '40.4.1' is not a number 0..100"},
      {"render " + effect + " --progress=100.5 -o " + out, "a number 0..100"},
      {"render " + effect + " --view 4 -o " + out, "--view: '4' is not a whole number 0..3"},
      {"render " + effect + " --size 0x10 -o " + out, "--size: '0x10'"},
      {"render " + effect + " --frames 1001 -o x.gif", "1..1000"},
      {"render " + effect, "--output"},
      {"render -o " + out, "EFFECT"},
      {"render " + effect + " a.MIRQ -o " + out, "a.MIRQ"},
      {"render " + effect + " -o x.bmp", "'x.bmp': the extension names no format"},
      {"render " + effect + " -o x", "'x': the extension names no format"},
      {"render " + effect + " --frames 3 -o " + out, "--frames needs OUT as a pattern"},
      {"render " + effect + " --frames 3 --progress 4 -o x.gif", "excludes"},
      {"render " + effect + " --progress 5 -o x.gif", "--progress renders one picture"},
      {"render " + effect + " --frames 2 -o x_%s.png", "one %d conversion"},
      {"render " + effect + " --frames 2 -o x_%d.gif", "no %d pattern"},
      {"dump", "FILE"},
      {"dump a b", "b"},
      {"library --library", "--library"},
      {"preview " + effect + " -o p_%d.png", "no %d pattern"},
      {"make-object cone -o x.ZRO", "cone"},
      {"make-object box", "--output"},
      {"make-object box --grid 0x3 -o x.ZRO", "--grid: '0x3'"},
      {"make-object sphere --grid 2x2 -o x.ZRO", "a sphere needs at least 3x2"},
      {"make-object box --size 1x-1 -o x.ZRO", "--size: '1x-1'"},
      {"make-object box --size 1x1x1x1 -o x.ZRO", "--size: '1x1x1x1'"},
      {"view", "EFFECT"},
      {"view " + effect + " --channel 11=x.png", "--channel takes N=PICTURE with N in 1..10, not '11=x.png'"},
      {"view " + effect + " --channel 1", "--channel takes N=PICTURE"},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(dir, c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_EQ(run.err.rfind("mirq: ", 0), 0u) << c.args << ": " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
    EXPECT_NE(run.err.find("Usage: mirq"), std::string::npos) << c.args << ": " << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.png"));
}

TEST(MirqCommand, CommonOptionsGoBeforeOrAfterTheCommand) {
  TempDir dir;
  dir.write("lib/light/Sun/fill.ZRL", LightFile());
  for (const char* category : {"effect", "object", "material", "path", "media"})
    std::filesystem::create_directories(dir.path() / "lib" / category);
  const std::string lib = Quoted(dir.path() / "lib");
  const ToolRun positional = RunTool(dir, "library " + lib);
  EXPECT_EQ(positional.status, 0) << positional.err;
  EXPECT_NE(positional.out.find("    Sun/\n      fill.ZRL  light\n"), std::string::npos) << positional.out;
  for (const std::string& args : {"library --library " + lib, "--library " + lib + " library",
                                  "--library=" + lib + " library --json", "-q library " + lib + " --quiet"}) {
    const ToolRun run = RunTool(dir, args);
    EXPECT_EQ(run.status, 0) << args << ": " << run.err;
    EXPECT_NE(run.out.find("fill.ZRL"), std::string::npos) << args;
  }
  EXPECT_EQ(RunTool(dir, "library").status, 0);  // the program's own folder, wherever the build put it

  // Library paths start from --library, wherever it is given.
  for (const std::string& args : {"--library " + Quoted(DefaultLibrary()) + " dump 'effect\\Demo\\FlyIn.MIRQ'",
                                  "dump 'effect/Demo/FlyIn.MIRQ' --library " + Quoted(DefaultLibrary())}) {
    const ToolRun run = RunTool(dir, args);
    EXPECT_EQ(run.status, 0) << args << ": " << run.err;
  }
  const ToolRun elsewhere = RunTool(dir, "--library " + lib + " dump 'effect/Demo/FlyIn.MIRQ'");
  EXPECT_EQ(elsewhere.status, 1);
}

TEST(MirqCommand, VersionAndHelpGoToStdout) {
  TempDir dir;
  const ToolRun version = RunTool(dir, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("mirq ", 0), 0u) << version.out;
  EXPECT_EQ(Lines(version.out), 1u);

  const ToolRun all = RunTool(dir, "--help");
  EXPECT_EQ(all.status, 0);
  for (const char* command : {"render", "dump", "preview", "make-object", "library", "make-library", "session"})
    EXPECT_NE(all.out.find("\n  " + std::string(command) + " "), std::string::npos) << command;

  struct Case {
    std::string command;
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {"render",
       {"Usage: mirq render EFFECT.MIRQ", "0  the effect's own camera", "1  the editor's perspective view",
        "2  side view", "3  top view", "--size WxH=384x216", "1..4096", "--progress P=50", "--frames N=12", "1..1000",
        "--view N=0", "NAME.gif", "NAME.webm", "--fps R=25", "--duration SECONDS", "--channel N=FILE", "--threads N"}},
      {"dump", {"Usage: mirq dump FILE [--json]"}},
      {"preview", {"Usage: mirq preview FILE -o OUT", "converted"}},
      {"make-object", {"Usage: mirq make-object plane|box|sphere", "default: plane 32x24, box 8x8, sphere 32x16"}},
      {"library", {"Usage: mirq library [DIR] [--json]"}},
      {"make-library", {"Usage: mirq make-library DIR"}},
  };
  for (const Case& c : cases) {
    const ToolRun help = RunTool(dir, c.command + " --help");
    EXPECT_EQ(help.status, 0) << c.command;
    EXPECT_EQ(help.err, "") << c.command;
    for (const std::string& text : c.says) EXPECT_NE(help.out.find(text), std::string::npos) << text << "\n" << help.out;
  }
}

TEST(MirqCommand, ReadmeShowsTheUsageLinesOfHelp) {
  TempDir dir;
  const std::string readme = Slurp(std::filesystem::path(MIRQ_SOURCE_DIR) / "README.md");
  for (const char* command : {"", "render", "dump", "preview", "make-object", "import", "library", "add-folder", "rename",
                              "delete", "copy", "import-picture", "gallery", "make-library", "session", "view"}) {
    const ToolRun help = RunTool(dir, std::string(command) + " --help");
    const size_t start = help.out.find("Usage: ");
    ASSERT_NE(start, std::string::npos) << command;
    const std::string usage = help.out.substr(start + 7, help.out.find('\n', start) - start - 7);
    EXPECT_NE(readme.find("\n" + usage + "\n"), std::string::npos) << "README lacks: " << usage;
  }
}

// The README shows before anything was built: its pictures are files of the repository.
TEST(MirqCommand, ReadmePicturesAreInTheRepository) {
  const std::filesystem::path source(MIRQ_SOURCE_DIR);
  const std::string readme = Slurp(source / "README.md");
  size_t pictures = 0;
  for (size_t at = readme.find("]("); at != std::string::npos; at = readme.find("](", at + 1)) {
    if (readme.rfind("![", at) < readme.rfind("\n", at) || readme.rfind("![", at) == std::string::npos) continue;
    const std::string file = readme.substr(at + 2, readme.find(')', at) - at - 2);
    ++pictures;
    EXPECT_TRUE(std::filesystem::is_regular_file(source / file)) << file;
    EXPECT_LT(std::filesystem::file_size(source / file), 100u * 1024) << file;
  }
  EXPECT_GE(pictures, 1u);
}

TEST(MirqCommand, WriteErrorsAreFailuresWithTheSystemsReason) {
  TempDir dir;
  const std::string effect = Quoted(DemoEffect("FlyIn")), file = dir.write("in.ZRP", PathFile()).string();
  struct Case {
    std::string args, stdoutTarget;
  };
  const Case cases[] = {
      {"render " + effect + " --size 8x8 -o /dev/full", ""},
      {"render " + effect + " --size 8x8 -o -", "/dev/full"},
      {"dump '" + file + "'", "/dev/full"},
      {"dump --json '" + file + "'", "/dev/full"},
      {"library " + Quoted(DefaultLibrary()), "/dev/full"},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(dir, c.args, c.stdoutTarget);
    EXPECT_EQ(run.status, 1) << c.args;
    EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << c.args << ": " << run.err;
  }
  // More than a pipe holds, to a reader that closes without reading.
  const std::string big = Quoted(DefaultLibrary() / "object" / "Basic" / "Sphere.ZRO");
  FILE* pipe = popen((Quoted(MIRQ_TOOL) + " dump --json " + big + " 2>" + Quoted(dir.path() / "pipe.err")).c_str(), "r");
  ASSERT_TRUE(pipe);
  const int closed = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(closed) && WEXITSTATUS(closed) == 1) << closed;
  EXPECT_NE(Slurp(dir.path() / "pipe.err").find("cannot write standard output: Broken pipe"), std::string::npos);

  const ToolRun noFolder = RunTool(dir, "render " + effect + " --size 8x8 -o " + Quoted(dir.path() / "no" / "x.png"));
  EXPECT_EQ(noFolder.status, 1);
  EXPECT_NE(noFolder.err.find("/no/x.png: No such file or directory"), std::string::npos) << noFolder.err;
}

}  // namespace
}  // namespace mirq::test
