// Work on untrusted input that may crash, hang or exhaust memory, done in a child process so that
// none of that can reach the host: a crash, a limit or a timeout becomes a reason to show.
//
// The child is fork()ed: it runs on the caller's memory image without the other threads, so the
// work must be pure CPU (no GL, no driver, no locks that other threads take). Messages the work
// shows travel back and are shown by the caller's process, in order, as if shown there; what it
// returns comes back through a memory file the two processes share.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "import/shared_bytes.h"

namespace mirq {

struct IsolationLimits {
  std::chrono::milliseconds time{0};  // wall clock, from the start of the child
  uint64_t memoryBytes = 0;           // address space the child may add to its own at the start
};

struct IsolatedResult {
  std::optional<SharedBytes> bytes;  // what the work returned
  std::wstring failure;                       // else why it returned nothing
};

IsolatedResult RunIsolated(const std::function<std::vector<uint8_t>()>& work, const IsolationLimits& limits);

// Keeps this process within extra bytes of address space beyond what it has now (sanitizer
// builds reserve terabytes up front, so an absolute limit would not do); a lower limit set
// before stays. The child calls it; so may a harness that wants its children kept lower.
void LimitAddressSpace(uint64_t extra);

}  // namespace mirq
