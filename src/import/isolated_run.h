// Work on untrusted input that may crash, hang or exhaust memory, done by a program of its own
// so that none of that can reach the host: a crash, a limit or a timeout becomes a reason to show.
//
// The program is started fresh (posix_spawn), not as a copy of the host: the host's memory,
// its GL driver's mappings among it, is neither copied nor shared. It serves the work with
// ServeIsolatedWork (isolated_work.h). Messages the work shows travel back and are shown by the
// host's process, in order, as if shown there; what it returns comes back through a memory file
// the two processes share.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "import/shared_bytes.h"

namespace mirq {

struct IsolationLimits {
  std::chrono::milliseconds time{0};  // wall clock, from the start of the program
  uint64_t memoryBytes = 0;           // address space the program may add to its own at the start
};

struct IsolatedResult {
  std::optional<SharedBytes> bytes;  // what the work returned
  std::wstring failure;              // else why it returned nothing
};

// Runs program with arguments, which its work receives.
IsolatedResult RunIsolated(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const IsolationLimits& limits);

}  // namespace mirq
