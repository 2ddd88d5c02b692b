// The program side of isolated work (see isolated_run.h): a program that RunIsolated starts
// hands its main's arguments to ServeIsolatedWork with the work to do. Messages the work shows
// go to the host, which shows them; what it returns, or why it failed, goes back the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace mirq {

// The arguments RunIsolated passed after its own.
using IsolatedWork = std::function<std::vector<uint8_t>(std::span<char* const> arguments)>;

// Ends the program: with status 0 when the work handed back its bytes.
[[noreturn]] void ServeIsolatedWork(int argc, char** argv, const IsolatedWork& work);

// Keeps this process within extra bytes of address space beyond what it has now (sanitizer
// builds reserve terabytes up front, so an absolute limit would not do); a lower limit set
// before stays.
void LimitAddressSpace(uint64_t extra);

}  // namespace mirq
