#include "import/isolated_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "import/byte_wire.h"
#include "import/isolated_frames.h"
#include "platform/messages.h"
#include "platform/text.h"

extern char** environ;

namespace mirq {
namespace {

using Clock = std::chrono::steady_clock;

std::wstring Seconds(std::chrono::milliseconds time) {
  const int64_t tenths = time.count() / 100;
  return std::to_wstring(tenths / 10) + (tenths % 10 ? L"." + std::to_wstring(tenths % 10) : L"") + L" seconds";
}

enum class Reading { kEnded, kTimedOut, kTooLarge };

Reading ReadUntilEnd(int pipe, Clock::time_point deadline, uint64_t limit, std::vector<uint8_t>& received) {
  uint8_t chunk[1 << 16];
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return Reading::kTimedOut;
    pollfd ready{pipe, POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(std::min<int64_t>(left.count(), 1000)));
    if (polled == 0 || (polled < 0 && errno == EINTR)) continue;
    const ssize_t got = polled < 0 ? -1 : ::read(pipe, chunk, sizeof(chunk));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return Reading::kEnded;
    if (received.size() + static_cast<size_t>(got) > limit) return Reading::kTooLarge;
    received.insert(received.end(), chunk, chunk + got);
  }
}

// Shows the messages the program sent, in order, and picks out the length of its result or its
// reason.
void TakeFrames(const std::vector<uint8_t>& received, std::optional<uint64_t>& resultBytes, IsolatedResult& result) {
  ByteReader reader(received);
  Frame kind{};
  uint64_t length = 0;
  while (reader.Get(kind) && reader.Get(length) && length <= reader.remaining()) {
    std::vector<uint8_t> payload(length);
    reader.GetBytes(payload.data(), payload.size());
    ByteReader fields(payload);
    if (kind == Frame::kResult) {
      uint64_t bytes = 0;
      if (fields.Get(bytes)) resultBytes = bytes;
      continue;
    }
    std::wstring text, caption;
    if (!fields.GetText(text) || !fields.GetText(caption)) continue;
    if (kind == Frame::kMessage) ShowMessage(text.c_str(), caption.c_str());
    if (kind == Frame::kFailure) result.failure = text;
  }
}

std::wstring Ended(int status) {
  if (WIFSIGNALED(status)) {
    const char* name = sigdescr_np(WTERMSIG(status));
    return L"it crashed (" + (name ? Utf8ToWide(name) : L"signal " + std::to_wstring(WTERMSIG(status))) + L")";
  }
  return L"it stopped with exit status " + std::to_wstring(WEXITSTATUS(status));
}

std::wstring SystemError(const char* what) { return Utf8ToWide(std::string(what) + ": " + strerror(errno)); }

std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

// The host's environment, with glibc's malloc asked for transparent huge pages: the program
// fills tens of megabytes once, and a fault per 4 KB page costs more than its reading.
std::vector<std::string> Environment() {
  constexpr std::string_view kTunables = "GLIBC_TUNABLES=", kHugePages = "glibc.malloc.hugetlb=1";
  std::vector<std::string> environment;
  std::string tunables(kTunables);
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view text(*variable);
    if (text.starts_with(kTunables)) tunables = std::string(text) + ":";
    else environment.emplace_back(text);
  }
  environment.push_back(tunables + std::string(kHugePages));
  return environment;
}

// The descriptors the program finds as kIsolatedPipe and kIsolatedResult, and what it starts
// with: default signal handling, nothing blocked, the host's environment.
class Spawning {
 public:
  Spawning(int pipe, int result) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_adddup2(&actions_, pipe, kIsolatedPipe);
    posix_spawn_file_actions_adddup2(&actions_, result, kIsolatedResult);
    posix_spawnattr_init(&attributes_);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes_, &all);
    posix_spawnattr_setsigmask(&attributes_, &none);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~Spawning() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }
  Spawning(const Spawning&) = delete;
  Spawning& operator=(const Spawning&) = delete;

  // The program's process, or an errno.
  int Start(const std::filesystem::path& program, const std::vector<std::string>& arguments, pid_t& child) {
    std::vector<char*> argv = Pointers(arguments);
    const std::vector<std::string> environment = Environment();
    std::vector<char*> envp = Pointers(environment);
    return posix_spawn(&child, program.c_str(), &actions_, &attributes_, argv.data(), envp.data());
  }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

// Descriptors well above the ones the program is given, so that no dup2 of one overwrites
// another; closed on exec, so no other program started meanwhile keeps the pipe open.
int Raised(int descriptor) {
  const int raised = descriptor < 0 ? -1 : ::fcntl(descriptor, F_DUPFD_CLOEXEC, 10);
  if (descriptor >= 0) ::close(descriptor);
  return raised;
}

}  // namespace

IsolatedResult RunIsolated(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const IsolationLimits& limits) {
  const int shared = Raised(::memfd_create("isolated-result", MFD_CLOEXEC | MFD_ALLOW_SEALING));
  if (shared < 0) return {{}, SystemError("cannot make a shared memory file")};
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    const std::wstring reason = SystemError("cannot make a pipe");
    ::close(shared);
    return {{}, reason};
  }
  const int reading = pipe[0], writing = Raised(pipe[1]);
  const Clock::time_point deadline = Clock::now() + limits.time;
  std::vector<std::string> all{program.string(), std::to_string(::getpid()),
                               std::to_string(limits.memoryBytes)};
  all.insert(all.end(), arguments.begin(), arguments.end());
  pid_t child = 0;
  const int started = writing < 0 ? errno : Spawning(writing, shared).Start(program, all, child);
  if (writing >= 0) ::close(writing);
  if (started != 0) {
    errno = started;
    const std::wstring reason = SystemError("cannot start a process");
    ::close(reading);
    ::close(shared);
    return {{}, reason};
  }
  std::vector<uint8_t> received;
  const Reading ended = ReadUntilEnd(reading, deadline, limits.memoryBytes, received);
  if (ended != Reading::kEnded) ::kill(child, SIGKILL);
  ::close(reading);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  IsolatedResult result;
  std::optional<uint64_t> resultBytes;
  TakeFrames(received, resultBytes, result);
  if (ended == Reading::kTimedOut) {
    result = {{}, L"it took longer than " + Seconds(limits.time)};
  } else if (ended == Reading::kTooLarge || (resultBytes && *resultBytes > limits.memoryBytes)) {
    result = {{}, L"what it hands back is larger than " + Megabytes(limits.memoryBytes)};
  } else if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    if (result.failure.empty()) result.failure = Ended(status);
  } else if (resultBytes) {
    // The program has ended: nothing writes to the file any more.
    result.bytes = SharedBytes::Map(shared, *resultBytes);
    if (!result.bytes) result.failure = L"what it handed back cannot be read";
  }
  ::close(shared);
  return result;
}

}  // namespace mirq
