// Isolated work for the tests: the first argument names what to do.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "import/isolated_work.h"
#include "platform/messages.h"

namespace {

using namespace std::chrono_literals;

// A result of size bytes in a pattern the test checks.
std::vector<uint8_t> Pattern(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 4096);
  return bytes;
}

std::vector<uint8_t> Work(std::span<char* const> arguments) {
  const std::string what = arguments.empty() ? "" : arguments[0];
  if (what == "messages") {
    mirq::ShowMessage(L"first", L"Mesh");
    mirq::ShowMessage(L"second", L"");
    return {1, 2, 3};
  }
  if (what == "environment") {
    // The variable the test names and glibc's tunables, a line each.
    const char* value = std::getenv(arguments[1]);
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    const std::string text = std::string(value ? value : "") + "\n" + (tunables ? tunables : "");
    return std::vector<uint8_t>(text.begin(), text.end());
  }
  if (what == "pattern") return Pattern(std::strtoull(arguments[1], nullptr, 10));
  if (what == "fault") raise(SIGSEGV);
  if (what == "abort") std::abort();
  if (what == "exit") std::_Exit(3);
  if (what == "hang") std::this_thread::sleep_for(60s);
  if (what == "exception") throw std::runtime_error("no such thing");
  if (what == "memory") {
    std::vector<uint8_t> large(size_t{1} << 30, 1);
    return std::vector<uint8_t>(large.begin(), large.begin() + 1);
  }
  if (what == "crash-after-message") {
    mirq::ShowMessage(L"before the crash", L"");
    raise(SIGSEGV);
  }
  if (what == "pause") {
    // Tells the test on the descriptor it names which process to watch, then waits for ever.
    const pid_t self = ::getpid();
    [[maybe_unused]] const ssize_t written = ::write(std::atoi(arguments[1]), &self, sizeof(self));
    for (;;) ::pause();
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) { mirq::ServeIsolatedWork(argc, argv, Work); }
