#include "import/isolated_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "import/byte_wire.h"
#include "platform/messages.h"
#include "platform/text.h"

namespace mirq {
namespace {

using Clock = std::chrono::steady_clock;

// What the child writes into the pipe: frames of a kind, a length and as many bytes. The result
// itself goes into the shared memory file; its frame says how long it is.
enum class Frame : uint8_t { kMessage = 1, kResult = 2, kFailure = 3 };

bool WriteAll(int descriptor, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(descriptor, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

void SendFrame(int descriptor, Frame kind, const std::vector<uint8_t>& payload) {
  ByteWriter header;
  header.Put(kind);
  header.Put<uint64_t>(payload.size());
  if (WriteAll(descriptor, header.bytes().data(), header.bytes().size()))
    WriteAll(descriptor, payload.data(), payload.size());
}

void SendText(int descriptor, Frame kind, const std::wstring& text, const std::wstring& caption = {}) {
  ByteWriter frame;
  frame.PutText(text);
  frame.PutText(caption);
  SendFrame(descriptor, kind, frame.bytes());
}

// The child's message sink: the host's handler runs in the host's process only.
void ForwardMessage(const wchar_t* text, const wchar_t* caption, void* pipe) {
  SendText(*static_cast<int*>(pipe), Frame::kMessage, text, caption);
}

// A crash of the child ends the child: a crash handler the host installed must not take it for
// its own, and no core dump is left behind.
void ResetCrashSignals() {
  for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS, SIGPIPE}) ::signal(signal, SIG_DFL);
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_UNBLOCK, &all, nullptr);
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
}

uint64_t AddressSpaceInUse() {
  // The first field of statm is the address space's size in pages.
  char text[64] = {};
  const int statm = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (statm < 0) return 0;
  const ssize_t got = ::read(statm, text, sizeof(text) - 1);
  ::close(statm);
  return got > 0 ? std::strtoull(text, nullptr, 10) * static_cast<uint64_t>(sysconf(_SC_PAGESIZE)) : 0;
}


std::wstring Megabytes(uint64_t bytes) { return std::to_wstring(bytes >> 20) + L" MB"; }

std::wstring Seconds(std::chrono::milliseconds time) {
  const int64_t tenths = time.count() / 100;
  return std::to_wstring(tenths / 10) + (tenths % 10 ? L"." + std::to_wstring(tenths % 10) : L"") + L" seconds";
}

void SendResult(int pipe, int shared, const std::vector<uint8_t>& bytes) {
  if (!WriteAll(shared, bytes.data(), bytes.size())) throw std::runtime_error("cannot hand back what it made");
  ByteWriter length;
  length.Put<uint64_t>(bytes.size());
  SendFrame(pipe, Frame::kResult, length.bytes());
}

[[noreturn]] void RunChild(int pipe, int shared, pid_t parent, const std::function<std::vector<uint8_t>()>& work,
                           const IsolationLimits& limits) {
  // Killed with the parent, whose clock is the only time limit: an orphan could hang for ever.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(1);
  ResetCrashSignals();
  LimitAddressSpace(limits.memoryBytes);
  SetMessageHandler(ForwardMessage, &pipe);
  int status = 0;
  try {
    SendResult(pipe, shared, work());
  } catch (const std::bad_alloc&) {
    SendText(pipe, Frame::kFailure, L"it needs more memory than the " + Megabytes(limits.memoryBytes) + L" it may use");
    status = 1;
  } catch (const std::exception& e) {
    SendText(pipe, Frame::kFailure, Utf8ToWide(e.what()));
    status = 1;
  }
  // No exit handlers or static destructors: they are the parent's (its GL driver's among them),
  // and stdio buffers copied from the parent must not be written twice.
  ::_exit(status);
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

// Shows the messages the child sent, in order, and picks out the length of its result or its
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

}  // namespace

void LimitAddressSpace(uint64_t extra) {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0) return;
  const uint64_t wanted = AddressSpaceInUse() + extra;
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= wanted) return;
  limit.rlim_cur = limit.rlim_max = wanted;
  setrlimit(RLIMIT_AS, &limit);
}

IsolatedResult RunIsolated(const std::function<std::vector<uint8_t>()>& work, const IsolationLimits& limits) {
  const int shared = ::memfd_create("isolated-result", MFD_CLOEXEC);
  if (shared < 0) return {{}, SystemError("cannot make a shared memory file")};
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    const std::wstring reason = SystemError("cannot make a pipe");
    ::close(shared);
    return {{}, reason};
  }
  const Clock::time_point deadline = Clock::now() + limits.time;
  const pid_t parent = ::getpid();
  // fork() copies this thread only; POSIX then allows async-signal-safe calls alone, since a
  // lock another thread held stays taken. In practice glibc's malloc and stdio are reset for
  // the child, and the work takes no other lock (it does no GL: the driver's threads and state
  // are the parent's). Should a lock still be taken, the child hangs and the time limit ends it.
  // An exec'd helper would avoid this but needs a program installed beside every host.
  const pid_t child = ::fork();
  if (child < 0) {
    const std::wstring reason = SystemError("cannot start a process");
    ::close(pipe[0]);
    ::close(pipe[1]);
    ::close(shared);
    return {{}, reason};
  }
  if (child == 0) {
    ::close(pipe[0]);
    RunChild(pipe[1], shared, parent, work, limits);
  }
  ::close(pipe[1]);
  std::vector<uint8_t> received;
  const Reading reading = ReadUntilEnd(pipe[0], deadline, limits.memoryBytes, received);
  if (reading != Reading::kEnded) ::kill(child, SIGKILL);
  ::close(pipe[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  IsolatedResult result;
  std::optional<uint64_t> resultBytes;
  TakeFrames(received, resultBytes, result);
  if (reading == Reading::kTimedOut) {
    result = {{}, L"it took longer than " + Seconds(limits.time)};
  } else if (reading == Reading::kTooLarge || (resultBytes && *resultBytes > limits.memoryBytes)) {
    result = {{}, L"what it hands back is larger than " + Megabytes(limits.memoryBytes)};
  } else if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    if (result.failure.empty()) result.failure = Ended(status);
  } else if (resultBytes) {
    // The child has ended: nothing writes to the file any more.
    result.bytes = SharedBytes::Map(shared, *resultBytes);
    if (!result.bytes) result.failure = L"what it handed back cannot be read";
  }
  ::close(shared);
  return result;
}

}  // namespace mirq
