// "frame N of M, about S s left" on a terminal while a multi-frame render runs.
#pragma once

#include <chrono>

namespace mirq_tool {

class ProgressDisplay {
 public:
  // Shows nothing when quiet, for a single frame, or when stderr is no terminal.
  ProgressDisplay(int total, bool quiet);
  ~ProgressDisplay();
  void FrameDone();

 private:
  int total_, done_ = 0;
  bool shown_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace mirq_tool
