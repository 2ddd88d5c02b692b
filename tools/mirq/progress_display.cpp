#include "progress_display.h"

#include <unistd.h>

#include <cstdio>

namespace mirq_tool {

ProgressDisplay::ProgressDisplay(int total, bool quiet)
    : total_(total), shown_(!quiet && total > 1 && isatty(STDERR_FILENO)), start_(std::chrono::steady_clock::now()) {}

ProgressDisplay::~ProgressDisplay() {
  // A line left unfinished by a failure ends before the reason is printed.
  if (shown_ && done_ > 0 && done_ < total_) std::fputc('\n', stderr);
}

void ProgressDisplay::FrameDone() {
  ++done_;
  if (!shown_) return;
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  const double left = elapsed / done_ * (total_ - done_);
  std::fprintf(stderr, "\r\033[Kframe %d of %d, about %.0f s left", done_, total_, left);
  if (done_ == total_) std::fprintf(stderr, "\r\033[Kframe %d of %d, done in %.1f s\n", done_, total_, elapsed);
  std::fflush(stderr);
}

}  // namespace mirq_tool
