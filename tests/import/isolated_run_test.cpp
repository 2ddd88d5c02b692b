// Work done by a program of its own: what it hands back, the messages it shows and every way it
// can end without a result.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "import/isolated_run.h"
#include "platform/messages.h"
#include "support/test_support.h"

namespace mirq {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr IsolationLimits kLimits{2000ms, uint64_t{256} << 20};

IsolatedResult RunWorker(const std::vector<std::string>& arguments, const IsolationLimits& limits = kLimits) {
  return RunIsolated(MIRQ_ISOLATED_WORKER, arguments, limits);
}

TEST(IsolatedRun, HandsBackTheBytesAndShowsTheMessagesHere) {
  test::MessageRecorder messages;
  const IsolatedResult result = RunWorker({"messages"});
  ASSERT_TRUE(result.bytes);
  EXPECT_THAT(*result.bytes, ElementsAre(1, 2, 3));
  EXPECT_THAT(messages.messages(), ElementsAre(L"Mesh|first", L"|second"));
}

// Far more than a pipe holds, every byte in its place; and nothing at all is a result too.
TEST(IsolatedRun, HandsBackResultsOfAnySize) {
  for (const size_t size : {size_t{0}, size_t{16} << 20}) {
    SCOPED_TRACE(size);
    const IsolatedResult result = RunWorker({"pattern", std::to_string(size)});
    ASSERT_TRUE(result.bytes);
    ASSERT_EQ(result.bytes->size(), size);
    size_t misplaced = 0;
    for (size_t i = 0; i < size; ++i) misplaced += result.bytes->data()[i] != static_cast<uint8_t>(i * 7 + i / 4096);
    EXPECT_EQ(misplaced, 0u);
  }
}

// The host's environment reaches the work, its own malloc tunables kept beside the one added.
TEST(IsolatedRun, TheWorkRunsInTheHostsEnvironment) {
  ASSERT_EQ(::setenv("MIRQ_ISOLATED_VALUE", "here", 1), 0);
  ASSERT_EQ(::setenv("GLIBC_TUNABLES", "glibc.malloc.check=0", 1), 0);
  const IsolatedResult result = RunWorker({"environment", "MIRQ_ISOLATED_VALUE"});
  ::unsetenv("GLIBC_TUNABLES");
  ::unsetenv("MIRQ_ISOLATED_VALUE");
  ASSERT_TRUE(result.bytes);
  EXPECT_EQ(std::string(result.bytes->begin(), result.bytes->end()),
            "here\nglibc.malloc.check=0:glibc.malloc.hugetlb=1");
}

TEST(IsolatedRun, EveryEndWithoutAResultIsAReason) {
  struct Case {
    const char* work;
    IsolationLimits limits;
    const wchar_t* reason;
  };
  const Case cases[] = {
      {"fault", kLimits, L"it crashed (Segmentation fault)"},
      {"abort", kLimits, L"it crashed (Aborted)"},
      {"exit", kLimits, L"it stopped with exit status 3"},
      {"hang", {200ms, kLimits.memoryBytes}, L"it took longer than 0.2 seconds"},
      {"exception", kLimits, L"no such thing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.work);
    const IsolatedResult result = RunWorker({c.work}, c.limits);
    EXPECT_FALSE(result.bytes);
    EXPECT_EQ(result.failure, c.reason);
  }
}

TEST(IsolatedRun, AProgramThatCannotStartIsAReason) {
  const IsolatedResult result = RunIsolated("/nonexistent/worker", {}, kLimits);
  EXPECT_FALSE(result.bytes);
  EXPECT_THAT(result.failure, HasSubstr(L"cannot start a process"));
}

// Allocations past the limit fail in the program (under the address sanitizer its report ends it).
TEST(IsolatedRun, MemoryPastTheLimitEndsTheWork) {
  const IsolatedResult result = RunWorker({"memory"});
  EXPECT_FALSE(result.bytes);
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_THAT(result.failure, HasSubstr(L"it crashed"));
#else
  EXPECT_EQ(result.failure, L"it needs more memory than the 256 MB it may use");
#endif
}

// A host's crash handler: it must not run for the program's crash.
int gCrashPipe = -1;
void NoteCrash(int) {
  const char note = 1;
  [[maybe_unused]] const ssize_t written = ::write(gCrashPipe, &note, 1);
  std::_Exit(9);
}

TEST(IsolatedRun, TheHostsCrashHandlerDoesNotRunForTheWork) {
  int notes[2];
  ASSERT_EQ(::pipe2(notes, O_CLOEXEC), 0);
  gCrashPipe = notes[1];
  struct sigaction handler {}, saved{};
  handler.sa_handler = NoteCrash;
  ASSERT_EQ(sigaction(SIGSEGV, &handler, &saved), 0);
  test::MessageRecorder messages;
  const IsolatedResult result = RunWorker({"crash-after-message"});
  sigaction(SIGSEGV, &saved, nullptr);
  ::close(notes[1]);
  char note = 0;
  EXPECT_EQ(::read(notes[0], &note, 1), 0);  // nothing noted: the pipe just ends
  ::close(notes[0]);
  EXPECT_EQ(result.failure, L"it crashed (Segmentation fault)");
  EXPECT_THAT(messages.messages(), ElementsAre(L"|before the crash"));
}

// Gone, or a zombie waiting for whoever adopted it.
bool HasEnded(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t name = text.rfind(") ");
  return name == std::string::npos || text[name + 2] == 'Z' || text[name + 2] == 'X';
}

// Only the host's clock limits the work: a host killed while it waits takes the work with it.
TEST(IsolatedRun, TheWorkEndsWithAKilledHost) {
  int pids[2];
  ASSERT_EQ(::pipe(pids), 0);
  // The worker inherits the writing end, above the descriptors it is given.
  const int writing = ::fcntl(pids[1], F_DUPFD, 20);
  ::close(pids[1]);
  const pid_t host = ::fork();
  if (host == 0) {
    RunWorker({"pause", std::to_string(writing)}, {60s, kLimits.memoryBytes});
    ::_exit(0);
  }
  ::close(writing);
  pid_t work = 0;
  ASSERT_EQ(::read(pids[0], &work, sizeof(work)), static_cast<ssize_t>(sizeof(work)));
  ::close(pids[0]);
  ::kill(host, SIGKILL);
  ::waitpid(host, nullptr, 0);
  bool ended = HasEnded(work);
  for (int wait = 0; wait < 500 && !ended; ++wait) {
    std::this_thread::sleep_for(10ms);
    ended = HasEnded(work);
  }
  EXPECT_TRUE(ended);
  if (!ended) ::kill(work, SIGKILL);
}

}  // namespace
}  // namespace mirq
