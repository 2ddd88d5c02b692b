#include "import/isolated_work.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#include "import/isolated_frames.h"
#include "platform/messages.h"
#include "platform/text.h"

namespace mirq {
namespace {

// The host's handler runs in the host's process only.
void ForwardMessage(const wchar_t* text, const wchar_t* caption, void*) {
  SendText(kIsolatedPipe, Frame::kMessage, text, caption);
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

void SendResult(const std::vector<uint8_t>& bytes) {
  if (!WriteAll(kIsolatedResult, bytes.data(), bytes.size())) throw std::runtime_error("cannot hand back what it made");
  const uint64_t size = bytes.size();
  std::vector<uint8_t> length(sizeof(size));
  std::memcpy(length.data(), &size, sizeof(size));
  SendFrame(kIsolatedPipe, Frame::kResult, length);
}

}  // namespace

void LimitAddressSpace(uint64_t extra) {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0) return;
  const uint64_t wanted = AddressSpaceInUse() + extra;
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= wanted) return;
  limit.rlim_cur = limit.rlim_max = wanted;
  setrlimit(RLIMIT_AS, &limit);
}

[[noreturn]] void ServeIsolatedWork(int argc, char** argv, const IsolatedWork& work) {
  if (argc < 3) ::_exit(2);
  // Killed with the host, whose clock is the only time limit: an orphan could hang for ever.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != static_cast<pid_t>(std::strtol(argv[1], nullptr, 10))) ::_exit(1);
  // A crash ends the program as the crash it is (a sanitizer's handler would report and abort
  // instead), without a core dump left behind.
  for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE}) ::signal(signal, SIG_DFL);
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  const uint64_t memory = std::strtoull(argv[2], nullptr, 10);
  LimitAddressSpace(memory);
  SetMessageHandler(ForwardMessage, nullptr);
  try {
    SendResult(work(std::span<char* const>(argv + 3, static_cast<size_t>(argc - 3))));
    // Ended at once: what the work left behind goes with the process, no destructor or leak
    // check at exit stands between the host and the result.
    ::_exit(0);
  } catch (const std::bad_alloc&) {
    SendText(kIsolatedPipe, Frame::kFailure, L"it needs more memory than the " + Megabytes(memory) + L" it may use");
  } catch (const std::exception& e) {
    SendText(kIsolatedPipe, Frame::kFailure, Utf8ToWide(e.what()));
  }
  ::_exit(1);
}

}  // namespace mirq
