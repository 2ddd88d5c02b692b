// Outputs that are no regular file: every command that writes one streams into a device or a
// pipe, never puts a file in its place, gives up on a pipe that nobody reads, and writes
// through a link.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tool_run.h"

namespace mirq::test {
namespace {

// Reads a pipe from a thread until the tool has written and closed it, opening it only after
// a delay (a reader that comes too late).
class PipeReader {
 public:
  PipeReader(std::filesystem::path pipe, std::chrono::seconds delay)
      : thread_([this, pipe, delay] { Read(pipe, delay); }) {}
  ~PipeReader() { Stop(); }
  // What came through, once the writer is gone.
  std::string Stop() {
    stopped_ = true;
    if (thread_.joinable()) thread_.join();
    return bytes_;
  }

 private:
  void Read(const std::filesystem::path& pipe, std::chrono::seconds delay) {
    const auto start = std::chrono::steady_clock::now();
    while (!stopped_ && std::chrono::steady_clock::now() - start < delay)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (stopped_ && delay.count() > 0) return;
    const int fd = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return;
    char buffer[4096];
    // No writer reads as the end; the end counts once the tool has exited.
    for (;;) {
      const bool last = stopped_;
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got > 0) bytes_.append(buffer, static_cast<size_t>(got));
      else if (got == 0 && last) break;
      else std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    close(fd);
  }

  std::atomic<bool> stopped_{false};
  std::string bytes_;
  std::thread thread_;
};

struct Writing {
  std::string command;  // the command line before "-o OUT"
  std::string name;     // the output's name, which chooses its format
  std::string magic;    // what the output starts with
};

std::vector<Writing> EveryWritingCommand() {
  const std::string effect = Quoted(DemoEffect("SpinningBox"));
  return {
      {"render " + effect + " --size 16x12", "out", "\x89PNG"},
      {"render " + effect + " --size 16x12 --frames 2", "out.gif", "GIF89a"},
      {"render " + effect + " --size 16x12 --frames 2", "out.webm", "\x1A\x45\xDF\xA3"},
      {"preview " + effect, "out.png", "\x89PNG"},
      {"gallery " + Quoted(DefaultLibrary()), "out.html", "<!DOCTYPE html>"},
      {"make-object plane", "out.ZRO", std::string("\x02\0\0\0", 4)},
  };
}

mode_t TypeOf(const std::filesystem::path& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

TEST(MirqOutputTarget, AFullDeviceFailsWithTheSystemsReasonAndStaysADevice) {
  for (const Writing& w : EveryWritingCommand()) {
    TempDir dir;
    // A device like /dev/full under the name that chooses the format; making one needs root.
    const std::filesystem::path device = dir.path() / w.name;
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) GTEST_SKIP() << "no devices made here";
    const ToolRun run = RunTool(dir, w.command + " -o " + Quoted(device));
    EXPECT_EQ(run.status, 1) << w.command;
    EXPECT_NE(run.err.find("cannot write " + device.string() + ": No space left on device"), std::string::npos)
        << w.command << ": " << run.err;
    EXPECT_EQ(TypeOf(device), S_IFCHR) << w.command << ": the device was replaced";
  }
}

// A terminal would show the bytes as garbage and a disk would be overwritten: refused, left
// as they were. The terminal is a new one, by a link to the system's multiplexer; the disk is a
// loop device's number with nothing behind it.
TEST(MirqOutputTarget, TerminalsAndDisksAreRefused) {
  for (const Writing& w : EveryWritingCommand()) {
    TempDir dir;
    const std::filesystem::path terminal = dir.path() / ("tty_" + w.name), disk = dir.path() / w.name;
    std::filesystem::create_symlink("/dev/ptmx", terminal);
    if (mknod(disk.c_str(), S_IFBLK | 0666, makedev(7, 250)) != 0) GTEST_SKIP() << "no devices made here";
    for (const auto& [target, reason] : {std::pair{terminal, "it is a terminal"},
                                         std::pair{disk, "it is a disk device; the tool writes no disks"}}) {
      const ToolRun run = RunTool(dir, w.command + " -o " + Quoted(target));
      EXPECT_EQ(run.status, 1) << w.command;
      EXPECT_EQ(run.err, "mirq: cannot write " + target.string() + ": " + reason + "\n") << w.command;
    }
    EXPECT_EQ(TypeOf(terminal), S_IFLNK) << w.command;
    EXPECT_EQ(TypeOf(disk), S_IFBLK) << w.command;
  }
}

// A link named as the output stays a link: the file it names, through a chain of links or one
// not there yet, gets the output.
TEST(MirqOutputTarget, ALinkStaysAndTheFileItNamesIsWritten) {
  for (const Writing& w : EveryWritingCommand()) {
    TempDir dir;
    // A device's name needs no extension; a file's does.
    const std::string name = w.name.find('.') == std::string::npos ? w.name + ".png" : w.name;
    std::filesystem::create_directory(dir.path() / "real");
    const std::filesystem::path old = dir.write("real/old_" + name, {'o', 'l', 'd'}), fresh = dir.path() / "real" / name;
    const std::filesystem::path link = dir.path() / ("link_" + name), chain = dir.path() / ("chain_" + name),
                                ahead = dir.path() / ("ahead_" + name);
    std::filesystem::create_symlink("real/old_" + name, link);
    std::filesystem::create_symlink(link.filename(), chain);
    std::filesystem::create_symlink(fresh, ahead);
    for (const auto& [named, written] : {std::pair{link, old}, std::pair{chain, old}, std::pair{ahead, fresh}}) {
      const ToolRun run = RunTool(dir, w.command + " -o " + Quoted(named));
      EXPECT_EQ(run.status, 0) << w.command << " -o " << named << ": " << run.err;
      EXPECT_EQ(TypeOf(named), S_IFLNK) << w.command << ": " << named << " was replaced";
      EXPECT_EQ(Slurp(written).rfind(w.magic, 0), 0u) << w.command << " -o " << named;
    }
  }
}

TEST(MirqOutputTarget, APipeGetsTheWholeOutputAndStaysAPipe) {
  for (const Writing& w : EveryWritingCommand()) {
    TempDir dir;
    const std::filesystem::path pipe = dir.path() / w.name;
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    PipeReader reader(pipe, std::chrono::seconds(0));
    const ToolRun run = RunTool(dir, w.command + " -o " + Quoted(pipe));
    const std::string bytes = reader.Stop();
    EXPECT_EQ(run.status, 0) << w.command << ": " << run.err;
    EXPECT_EQ(bytes.rfind(w.magic, 0), 0u) << w.command << ": " << bytes.size() << " bytes";
    EXPECT_EQ(TypeOf(pipe), S_IFIFO) << w.command << ": the pipe was replaced";
  }
}

TEST(MirqOutputTarget, APipeThatNobodyReadsIsGivenUpSoon) {
  for (const Writing& w : EveryWritingCommand()) {
    TempDir dir;
    const std::filesystem::path pipe = dir.path() / w.name;
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Comes long after the tool should have given up: a tool that waits for ever ends then.
    PipeReader late(pipe, std::chrono::seconds(20));
    const ToolRun run = RunTool(dir, w.command + " -o " + Quoted(pipe));
    late.Stop();
    EXPECT_EQ(run.status, 1) << w.command;
    EXPECT_EQ(run.err, "mirq: cannot write " + pipe.string() + ": no program is reading the pipe\n") << w.command;
    EXPECT_EQ(TypeOf(pipe), S_IFIFO) << w.command;
  }
}

}  // namespace
}  // namespace mirq::test
