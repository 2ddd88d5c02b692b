// One soak cycle: what a mixer does over a session, from start-up to shutdown, in one process.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace mirq::test {

// What a cycle left behind, measured after the shutdown.
struct SoakCycleResult {
  std::string failure;       // empty when every step succeeded
  int liveGlObjects = 0;
  size_t heapInUse = 0;      // bytes the allocator has handed out and not been given back
  size_t residentBytes = 0;  // once the allocator has returned what it can to the system
  bool leaked = false;       // the leak checker found unreachable memory (sanitizer builds only)
};

// Starts the engine headless, loads every effect file of the library, draws each in every view
// at three points of its progress, saves it plainly and packed into saveFolder, and shuts down.
SoakCycleResult RunSoakCycle(const std::filesystem::path& library, const std::filesystem::path& saveFolder);

// Resident memory of this process now.
size_t ResidentBytes();

}  // namespace mirq::test
