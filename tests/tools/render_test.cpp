// mirq render and mirq make-object over the generated default library.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <set>

#include "gfx/image_codec.h"
#include "tool_run.h"

extern char** environ;

namespace mirq::test {
namespace {

// The frames of a GIF as colour indices.
std::vector<std::vector<GifByteType>> GifFrames(const std::filesystem::path& file, int& width, int& height) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(file.c_str(), &error);
  std::vector<std::vector<GifByteType>> frames;
  if (!gif) return frames;
  if (DGifSlurp(gif) == GIF_OK) {
    width = gif->SWidth, height = gif->SHeight;
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& image = gif->SavedImages[i];
      frames.emplace_back(image.RasterBits,
                          image.RasterBits + image.ImageDesc.Width * image.ImageDesc.Height);
    }
  }
  DGifCloseFile(gif, &error);
  return frames;
}

std::optional<gfx::Image> Png(const std::filesystem::path& file) {
  std::string error;
  return gfx::DecodeImageFile(file, &error);
}

TEST(MirqRender, DemoGifsMove) {
  const auto demos = std::filesystem::directory_iterator(DefaultLibrary() / "effect" / "Demo");
  int count = 0;
  for (const auto& demo : demos) {
    TempDir dir;
    ++count;
    const ToolRun run = RunTool(dir, "render " + Quoted(demo.path()) + " --size 64x48 --frames 5 -o " +
                                         Quoted(dir.path() / "demo.gif"));
    ASSERT_EQ(run.status, 0) << demo.path() << ": " << run.err;
    int width = 0, height = 0;
    const auto frames = GifFrames(dir.path() / "demo.gif", width, height);
    ASSERT_EQ(frames.size(), 5u) << demo.path();
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
    // A wipe starts on its first channel's picture as it is, which may be two colours only; an
    // overlay may start with nothing in the frame, its graphic still to fly in.
    const bool overlay = demo.path().stem() == "LowerThird";
    for (size_t k = overlay ? 1 : 0; k < frames.size(); ++k)
      EXPECT_GT(std::set(frames[k].begin(), frames[k].end()).size(), 1u) << demo.path() << " frame " << k << " is flat";
    EXPECT_NE(frames.front(), frames.back()) << demo.path() << " ends as it starts";
  }
  EXPECT_GE(count, 3);
}

// What the README promises of each example: the motion spread over every frame, the lights
// that light it, a different picture on each face of the box.
TEST(MirqRender, DemosShowWhatTheReadmeSays) {
  struct Case {
    std::string name;
    bool lit;
    size_t pictures;  // at least this many pictures its materials show in place of their object's
  };
  for (const Case& c : {Case{"FlyIn", false, 0}, Case{"SpinningBox", true, 6}, Case{"CameraMove", true, 1}}) {
    TempDir dir;
    const ToolRun dump = RunTool(dir, "dump " + Quoted(DemoEffect(c.name)));
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_NE(dump.out.find(c.lit ? "use_lights: 1\n" : "use_lights: 0\n"), std::string::npos) << c.name;
    std::set<std::string> pictures;
    for (size_t at = dump.out.find("texture_path: "); at != std::string::npos; at = dump.out.find("texture_path: ", at + 1))
      pictures.insert(dump.out.substr(at, dump.out.find('\n', at) - at));
    EXPECT_GE(pictures.size(), c.pictures) << c.name;

    const ToolRun run = RunTool(dir, "render " + Quoted(DemoEffect(c.name)) + " --size 64x48 --frames 12 -o " +
                                         Quoted(dir.path() / "f_%02d.png"));
    ASSERT_EQ(run.status, 0) << run.err;
    std::optional<gfx::Image> previous;
    for (int k = 0; k < 12; ++k) {
      char name[16];
      std::snprintf(name, sizeof name, "f_%02d.png", k);
      auto frame = Png(dir.path() / name);
      ASSERT_TRUE(frame) << name;
      size_t lit = 0, changed = 0;
      for (int y = 0; y < frame->height; ++y)
        for (int x = 0; x < frame->width; ++x) {
          const uint8_t* p = frame->pixel(x, y);
          lit += p[0] + p[1] + p[2] > 30;
          if (previous) {
            const uint8_t* q = previous->pixel(x, y);
            changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 12;
          }
        }
      EXPECT_GT(lit, 64u * 48 / 20) << c.name << " frame " << k << " is nearly black";
      if (previous) {
        EXPECT_GT(changed, 20u) << c.name << " frame " << k << " repeats the one before";
      }
      previous = std::move(frame);
    }
  }
}

// The share of a frame's pixels within a few steps of colour.
double ShareOf(const gfx::Image& frame, const uint8_t* colour) {
  int near = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      const uint8_t* p = frame.pixel(x, y);
      if (std::abs(p[0] - colour[0]) + std::abs(p[1] - colour[1]) + std::abs(p[2] - colour[2]) < 24) ++near;
    }
  return static_cast<double>(near) / (frame.width * frame.height);
}

// Each shape-effect transition starts on the first channel's picture and ends on the second's.
TEST(MirqRender, TransitionsGoFromTheFirstChannelToTheSecond) {
  const auto signal = [](int n) {
    return Png(DefaultLibrary() / "images" / "SignalPicture" / ("signal" + std::to_string(n) + ".png"));
  };
  const auto first = signal(1), second = signal(2);
  ASSERT_TRUE(first && second);
  const uint8_t* firstColour = first->pixel(4, 4);
  const uint8_t* secondColour = second->pixel(4, 4);
  for (const char* name : {"PagePeel", "RippleDissolve", "SphereRoll", "FlattenIn"}) {
    TempDir dir;
    const auto effect = DefaultLibrary() / "effect" / "Demo" / (std::string(name) + ".MIRQ");
    const auto frameAt = [&](int progress) {
      const auto out = dir.path() / ("p" + std::to_string(progress) + ".png");
      const ToolRun run = RunTool(dir, "render " + Quoted(effect) + " --size 64x48 --progress " +
                                           std::to_string(progress) + " -o " + Quoted(out));
      EXPECT_EQ(run.status, 0) << name << ": " << run.err;
      return Png(out);
    };
    const auto start = frameAt(2), middle = frameAt(50), end = frameAt(100);
    ASSERT_TRUE(start && middle && end) << name;
    EXPECT_GT(ShareOf(*start, firstColour), 0.6) << name;
    EXPECT_LT(ShareOf(*start, secondColour), 0.1) << name;
    EXPECT_GT(ShareOf(*end, secondColour), 0.6) << name;
    EXPECT_LT(ShareOf(*end, firstColour), 0.1) << name;
    // Half way both show, or the picture in between is a mix of the two.
    EXPECT_LT(ShareOf(*middle, firstColour), 0.9) << name;
    EXPECT_LT(ShareOf(*middle, secondColour), 0.9) << name;
  }
}

// More frames than percents: each falls between whole percents, so a moving effect never
// shows one picture twice running.
TEST(MirqRender, FramesBetweenWholePercentsAllDiffer) {
  TempDir dir;
  const ToolRun run = RunTool(dir, "render " + Quoted(DemoEffect("FlyIn")) + " --size 64x36 --frames 250 -o " +
                                       Quoted(dir.path() / "f_%03d.png"));
  ASSERT_EQ(run.status, 0) << run.err;
  std::optional<gfx::Image> previous;
  int repeats = 0;
  for (int k = 0; k < 250; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "f_%03d.png", k);
    std::optional<gfx::Image> frame = Png(dir.path() / name);
    ASSERT_TRUE(frame) << name;
    if (previous && previous->rgba == frame->rgba) ++repeats;
    previous = std::move(frame);
  }
  EXPECT_EQ(repeats, 0);
}

// A 4:3 picture on a 16:9 frame: whole between black bars, filling it cut, or stretched.
TEST(MirqRender, ChannelPicturesOfAnotherShapeAreFittedAsAsked) {
  TempDir dir;
  gfx::Image picture{40, 30, {}};
  for (int i = 0; i < 40 * 30; ++i) picture.rgba.insert(picture.rgba.end(), {250, 250, 250, 255});
  const auto file = dir.write("white.png", gfx::EncodePng(picture));
  for (const auto& [fit, barred] : {std::pair{"inside", true}, std::pair{"fill", false}, std::pair{"stretch", false}}) {
    const auto out = dir.path() / (std::string(fit) + ".png");
    const ToolRun run = RunTool(dir, "render " + Quoted(DemoEffect("WipeRight")) + " --size 64x36 --progress 0 --channel 1=" +
                                         Quoted(file) + " --channel-fit " + fit + " -o " + Quoted(out));
    ASSERT_EQ(run.status, 0) << fit << ": " << run.err;
    const auto frame = Png(out);
    ASSERT_TRUE(frame) << fit;
    // A 30 x 40 picture at a height of 36 is 48 wide: 8 columns of bars each side.
    for (int x : {2, 61}) EXPECT_EQ(frame->pixel(x, 18)[0] < 20, barred) << fit << " at " << x;
    EXPECT_GT(frame->pixel(32, 18)[0], 240) << fit;
  }
}

TEST(MirqRender, WritesFramesOfTheRequestedSize) {
  TempDir dir;
  const std::filesystem::path effect = DefaultLibrary() / "effect" / "Demo" / "SpinningBox.MIRQ";
  ASSERT_EQ(RunTool(dir, "render " + Quoted(effect) + " --size 72x40 --progress 50 -o " + Quoted(dir.path() / "one.png"))
                .status,
            0);
  auto one = Png(dir.path() / "one.png");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->width, 72);
  EXPECT_EQ(one->height, 40);

  const ToolRun numbered =
      RunTool(dir, "render " + Quoted(effect) + " --size 30x20 --frames 3 -o " + Quoted(dir.path() / "f_%03d.png"));
  ASSERT_EQ(numbered.status, 0) << numbered.err;
  for (const char* name : {"f_000.png", "f_001.png", "f_002.png"}) {
    auto frame = Png(dir.path() / name);
    ASSERT_TRUE(frame) << name;
    EXPECT_EQ(frame->width, 30);
    EXPECT_EQ(frame->height, 20);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "f_003.png"));
  // Stderr is no terminal here: no progress bar.
  EXPECT_EQ(numbered.err, "");
}

TEST(MirqRender, TheExtensionChoosesTheFormat) {
  TempDir dir;
  const std::string effect = Quoted(DemoEffect("SpinningBox"));
  struct Case {
    std::string options, out, file, magic;
  };
  const Case cases[] = {
      {"", "a.png", "a.png", "\x89PNG"},
      {"--progress 30", "b.JPG", "b.JPG", "\xFF\xD8\xFF"},
      {"", "c.jpeg", "c.jpeg", "\xFF\xD8\xFF"},
      {"--frames 2", "d.gif", "d.gif", "GIF89a"},
      {"--frames 2", "e_%02d.jpg", "e_01.jpg", "\xFF\xD8\xFF"},
      {"--frames 2", "f_%d.png", "f_1.png", "\x89PNG"},
  };
  for (const Case& c : cases) {
    const ToolRun run =
        RunTool(dir, "render " + effect + " --size 16x12 " + c.options + " -o " + Quoted(dir.path() / c.out));
    ASSERT_EQ(run.status, 0) << c.out << ": " << run.err;
    EXPECT_EQ(Slurp(dir.path() / c.file).rfind(c.magic, 0), 0u) << c.out;
  }
  // Nothing but the outputs: no temporary is left beside them.
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    files += entry.path().filename().string()[0] == '.' ? 100 : 1;
  EXPECT_EQ(files, 2u + 8u);  // stdout, stderr, a b c d e_00 e_01 f_0 f_1
}

// However wide its number, a pattern gives every frame a name of its own, or is refused before
// anything is written when the name would not fit a file system.
TEST(MirqRender, APatternNamesEachFrameApartOrIsRefused) {
  const std::string render = "render " + Quoted(DemoEffect("FlyIn")) + " --size 8x8 --frames 3 -o ";
  TempDir dir;
  const ToolRun wide = RunTool(dir, render + Quoted(dir.path() / "w_%200d.png"));
  ASSERT_EQ(wide.status, 0) << wide.err;
  for (int k = 0; k < 3; ++k)
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / ("w_" + std::string(199, ' ') + std::to_string(k) + ".png")))
        << "frame " << k;
  for (const char* pattern : {"x_%999999999d.png", "x_%99999999999999999999d.png", "x_%300d.png", "d_%240d/x.png"}) {
    const ToolRun run = RunTool(dir, render + Quoted(dir.path() / pattern));
    EXPECT_EQ(run.status, 2) << pattern;
    EXPECT_NE(run.err.find("characters wide makes a file name longer than 239 characters"), std::string::npos)
        << pattern << ": " << run.err;
  }
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files += entry.path().filename().string()[0] != 'w';
  EXPECT_EQ(files, 2u) << "stdout and stderr only";
}

TEST(MirqRender, DashWritesOnePngToStdout) {
  TempDir dir;
  const ToolRun run = RunTool(dir, "render " + Quoted(DemoEffect("FlyIn")) + " --size 24x10 -o -");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::filesystem::path file = dir.write("out.png", std::vector<uint8_t>(run.out.begin(), run.out.end()));
  auto picture = Png(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 24);
  EXPECT_EQ(picture->height, 10);

  // Never onto a terminal (script(1) gives the tool one).
  const std::string render = Quoted(MIRQ_TOOL) + " render " + Quoted(DemoEffect("FlyIn")) + " --size 24x10 -o -";
  FILE* pipe = popen(("script -qec \"" + render + "\" /dev/null").c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string seen;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) seen.append(buffer, n);
  EXPECT_NE(pclose(pipe), 0);
  EXPECT_NE(seen.find("mirq: standard output is a terminal"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("PNG"), std::string::npos);
}

// Whether the process has a file of folder open: its output, named or not yet.
bool Writes(pid_t pid, const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error))
    if (std::filesystem::read_symlink(fd.path(), error).string().rfind(folder.string() + "/", 0) == 0) return true;
  return false;
}

// A render stopped part way, even killed outright, leaves neither the target nor a temporary
// behind, and an older target stays as it was.
TEST(MirqRender, AnInterruptedRenderLeavesNoPartialFile) {
  for (auto [signal, name] : {std::pair{SIGINT, "x.gif"}, std::pair{SIGTERM, "x.gif"}, std::pair{SIGINT, "x.webm"},
                              std::pair{SIGKILL, "x.gif"}, std::pair{SIGKILL, "x.webm"}}) {
    TempDir dir;
    const std::filesystem::path target = dir.write(name, {'o', 'l', 'd'});
    const std::string command = "exec " + Quoted(MIRQ_TOOL) + " render " + Quoted(DemoEffect("CameraMove")) +
                                " --size 64x48 --frames 1000 -o " + Quoted(target) + " 2>/dev/null";
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    auto temporaries = [&] {
      size_t found = 0;
      for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        found += entry.path().filename().string().rfind("." + std::string(name) + ".", 0) == 0;
      return found;
    };
    while (!Writes(pid, dir.path())) usleep(10000);
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
    EXPECT_EQ(temporaries(), 0u);
    EXPECT_EQ(Slurp(target), "old");
  }
}

// A writer that needs a named temporary leaves one when killed; the next run removes those of
// runs that are gone and keeps those of runs still going.
TEST(MirqRender, TemporariesOfKilledRunsAreRemovedByTheNextRun) {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone), alive = std::to_string(getpid());
  struct Case {
    std::string command, out;
  };
  const Case cases[] = {
      {"make-object box -o", "b.ZRO"},
      {"render " + Quoted(DemoEffect("FlyIn")) + " --size 16x12 --frames 2 -o", "v.webm"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::vector<std::string> left = {"." + c.out + "." + dead + ".aB3dE6", "." + c.out + "." + dead + ".aB3dE6.Zq9xY1"};
    const std::string running = "." + c.out + "." + alive + ".Xy12Zw";
    for (const std::string& name : left) dir.write(name, {'x'});
    dir.write(running, {'x'});
    const ToolRun run = RunTool(dir, c.command + " " + Quoted(dir.path() / c.out));
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string& name : left) EXPECT_FALSE(std::filesystem::exists(dir.path() / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / running));
  }
}

TEST(MirqRender, ProgressShowsOnATerminalOnly) {
  TempDir dir;
  const std::string render = Quoted(MIRQ_TOOL) + " render " + Quoted(DemoEffect("FlyIn")) + " --size 16x12 --frames 3 -o " +
                             Quoted(dir.path() / "p.gif");
  struct Case {
    std::string command;
    bool shows;
  };
  // script(1) gives the tool a terminal.
  const Case cases[] = {
      {"script -qec \"" + render + "\" /dev/null", true},
      {"script -qec \"" + render + " --quiet\" /dev/null", false},
      {render + " 2>&1", false},
  };
  for (const Case& c : cases) {
    FILE* pipe = popen(c.command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string seen;
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) seen.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << c.command << ": " << seen;
    EXPECT_EQ(seen.find("frame 3 of 3") != std::string::npos, c.shows) << c.command << ": " << seen;
    EXPECT_EQ(seen.find("frame 1 of 3, about ") != std::string::npos, c.shows) << c.command << ": " << seen;
  }
}

// Frames are encoded as they come: thirteen times the frames, about the same peak memory. One
// encoder: the ring of frames in flight is then three frames for both.
TEST(MirqRender, GifMemoryStaysFlatWithTheFrameCount) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("SpinningBox")) + " --size 320x240 --threads 1 -o " +
                             Quoted(dir.path() / "m.gif") + " --frames ";
  // A sanitized tool keeps freed blocks in quarantine, so its peak grows with every allocation;
  // without the quarantine the peak is the tool's own.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  setenv("ASAN_OPTIONS", (std::string(sanitizer ? sanitizer : "") + ":quarantine_size_mb=0").c_str(), 1);
  const ToolRun few = RunTool(dir, render + "3"), many = RunTool(dir, render + "40");
  ASSERT_EQ(few.status, 0) << few.err;
  ASSERT_EQ(many.status, 0) << many.err;
  const long frameKilobytes = 320 * 240 * 4 / 1024;
  // Keeping the frames would add 37 of them and their colour planes, about 70 frames' worth;
  // the driver's own allocations vary by up to about 9 frames' worth under the sanitizers.
  EXPECT_LT(many.peakKilobytes - few.peakKilobytes, 20 * frameKilobytes)
      << few.peakKilobytes << " KB for 3 frames, " << many.peakKilobytes << " KB for 40";
}

// Frames in flight stay three where more would cost: a video, whose encoder is serial, at any
// size, and every output at 4K. Before, eight encoders meant eight frames in flight, and a video
// with alpha a second copy of each.
TEST(MirqRender, LargeOrSerialOutputsKeepThreeFramesInFlight) {
  struct Case {
    std::string size, options, out;
    int few, many;
  };
  const Case cases[] = {
      {"1024x1024", "--alpha", "v.webm", 25, 40},  // past the encoder's own look-ahead
      {"3840x2160", "", "p_%d.png", 3, 8},
  };
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  setenv("ASAN_OPTIONS", (std::string(sanitizer ? sanitizer : "") + ":quarantine_size_mb=0").c_str(), 1);
  for (const Case& c : cases) {
    TempDir dir;
    const std::string render = "render " + Quoted(DemoEffect("SpinningBox")) + " --size " + c.size + " " + c.options +
                               " --threads 8 -o " + Quoted(dir.path() / c.out) + " --frames ";
    const ToolRun few = RunTool(dir, render + std::to_string(c.few)), many = RunTool(dir, render + std::to_string(c.many));
    ASSERT_EQ(few.status, 0) << few.err;
    ASSERT_EQ(many.status, 0) << many.err;
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(c.size.c_str(), "%dx%d", &width, &height), 2);
    const long frameKilobytes = static_cast<long>(width) * height * 4 / 1024;
    EXPECT_LT(many.peakKilobytes - few.peakKilobytes, 2 * frameKilobytes)
        << c.out << " at " << c.size << ": " << few.peakKilobytes << " KB for " << c.few << " frames, "
        << many.peakKilobytes << " KB for " << c.many;
  }
  if (sanitizer) setenv("ASAN_OPTIONS", sanitizer, 1);
  else unsetenv("ASAN_OPTIONS");
}

// The VP9 encoder allocates its whole look-ahead of 25 frames at the start: a video shorter
// than that gets a look-ahead of its length.
TEST(MirqRender, AShortWebmDoesNotHoldTheEncodersWholeLookAhead) {
  TempDir dir;
  const std::string render = "render " + Quoted(DemoEffect("SpinningBox")) + " --size 1024x1024 --threads 1 -o " +
                             Quoted(dir.path() / "v.webm") + " --frames ";
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  setenv("ASAN_OPTIONS", (std::string(sanitizer ? sanitizer : "") + ":quarantine_size_mb=0").c_str(), 1);
  const ToolRun few = RunTool(dir, render + "2"), many = RunTool(dir, render + "25");
  if (sanitizer) setenv("ASAN_OPTIONS", sanitizer, 1);
  else unsetenv("ASAN_OPTIONS");
  ASSERT_EQ(few.status, 0) << few.err;
  ASSERT_EQ(many.status, 0) << many.err;
  // 23 frames the short one does not look ahead, each 1024 x 1024 in 4:2:0 and more.
  const long lookAheadKilobytes = 1024 * 1024 * 3 / 2 / 1024;
  EXPECT_GT(many.peakKilobytes - few.peakKilobytes, 15 * lookAheadKilobytes)
      << few.peakKilobytes << " KB for 2 frames, " << many.peakKilobytes << " KB for 25";
}

TEST(MirqPreview, ConvertsToTheFormatOutAsks) {
  TempDir dir;
  const std::string effect = Quoted(DemoEffect("FlyIn"));  // its preview is stored as a GIF
  const std::string stored = Slurp(DemoEffect("FlyIn"));
  struct Case {
    std::string out, magic;
  };
  for (const Case& c : std::vector<Case>{{"p.png", "\x89PNG"}, {"p.jpg", "\xFF\xD8\xFF"}, {"p.gif", "GIF8"}}) {
    const ToolRun run = RunTool(dir, "preview " + effect + " -o " + Quoted(dir.path() / c.out));
    ASSERT_EQ(run.status, 0) << c.out << ": " << run.err;
    const std::string written = Slurp(dir.path() / c.out);
    EXPECT_EQ(written.rfind(c.magic, 0), 0u) << c.out;
    EXPECT_EQ(c.out == "p.gif", stored.find(written) != std::string::npos) << c.out << ": copied as is";
  }
}

// The reason comes from reading the file, named once, without the engine's captions.
TEST(MirqRender, AnEffectThatDoesNotLoadSaysWhy) {
  TempDir dir;
  std::filesystem::copy(DefaultLibrary(), dir.path() / "lib", std::filesystem::copy_options::recursive);
  std::filesystem::remove(dir.path() / "lib" / "object" / "Basic" / "Box.ZRO");
  const std::string box = Slurp(DemoEffect("SpinningBox"));
  dir.write("cut.MIRQ", std::vector<uint8_t>(box.begin(), box.begin() + 300));
  dir.write("picture.MIRQ", std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0});
  struct Case {
    std::string effect, reason;
  };
  const Case cases[] = {
      {"cut.MIRQ", "cut.MIRQ: content given by the data length of "},
      {"picture.MIRQ", "picture.MIRQ: a PNG picture, not a library file"},
      {"none.MIRQ", "none.MIRQ: no such file, here or in the library"},
      {"effect\\Demo\\CameraMove.MIRQ", "CameraMove.MIRQ: the object file object\\Basic\\Box.ZRO it names is missing"},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(dir, "--library " + Quoted(dir.path() / "lib") + " render '" +
                                         (c.effect.find('\\') == std::string::npos ? (dir.path() / c.effect).string() : c.effect) +
                                         "' --size 8x8 -o " + Quoted(dir.path() / "x.png"));
    EXPECT_EQ(run.status, 1) << c.effect;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.effect << ": " << run.err;
    EXPECT_EQ(run.err.rfind("mirq: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.find(c.effect), run.err.rfind(c.effect)) << "named twice: " << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.png"));
}

TEST(MirqRender, APictureNotInTheLibraryIsAWarning) {
  TempDir dir;
  std::filesystem::copy(DefaultLibrary(), dir.path() / "lib", std::filesystem::copy_options::recursive);
  std::filesystem::remove(dir.path() / "lib" / "images" / "Basic" / "Stripes.png");
  const std::string render = "--library " + Quoted(dir.path() / "lib") +
                             " render 'effect\\Demo\\SpinningBox.MIRQ' --size 8x8 -o " + Quoted(dir.path() / "x.png");
  const ToolRun warned = RunTool(dir, render);
  EXPECT_EQ(warned.status, 0) << warned.err;
  EXPECT_EQ(warned.err,
            "mirq: warning: effect\\Demo\\SpinningBox.MIRQ: the picture images\\Basic\\Stripes.png is not in the "
            "library; its material shows without it\n");
  EXPECT_EQ(RunTool(dir, render + " --quiet").err, "");
  EXPECT_EQ(RunTool(dir, "render " + Quoted(DemoEffect("SpinningBox")) + " --size 8x8 -o " + Quoted(dir.path() / "y.png")).err, "");
}

TEST(MirqMakeObject, WritesAShapeThatRendersWithAPreview) {
  TempDir dir;
  const ToolRun made = RunTool(dir, "make-object sphere --grid 12x8 --size 2x1x2 --texture images\\\\Basic\\\\Checker.png -o " +
                                        Quoted(dir.path() / "s.ZRO"));
  ASSERT_EQ(made.status, 0) << made.err;
  const ToolRun preview = RunTool(dir, "preview " + Quoted(dir.path() / "s.ZRO") + " -o " + Quoted(dir.path() / "s.png"));
  ASSERT_EQ(preview.status, 0) << preview.err;
  auto picture = Png(dir.path() / "s.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 60);
  // The sphere in the middle, background in the corners.
  const uint8_t *middle = picture->pixel(30, 30), *corner = picture->pixel(0, 0), *other = picture->pixel(59, 59);
  EXPECT_TRUE(middle[0] != corner[0] || middle[1] != corner[1] || middle[2] != corner[2]);
  EXPECT_TRUE(other[0] == corner[0] && other[1] == corner[1] && other[2] == corner[2]);

  // A folder that is not there is named with the system's reason.
  const ToolRun noFolder = RunTool(dir, "make-object box -o " + Quoted(dir.path() / "nodir" / "b.ZRO"));
  EXPECT_EQ(noFolder.status, 1);
  EXPECT_EQ(noFolder.err, "mirq: cannot write " + (dir.path() / "nodir" / "b.ZRO").string() + ": No such file or directory\n");
  const ToolRun noPicture = RunTool(dir, "make-object box --texture 'images\\none.png' -o " + Quoted(dir.path() / "b.ZRO"));
  EXPECT_EQ(noPicture.status, 0);
  EXPECT_NE(noPicture.err.find("warning: the picture images\\none.png is not in the library"), std::string::npos) << noPicture.err;
}

}  // namespace
}  // namespace mirq::test
