// --measure N: the window draws N frames as fast as it can, prints how long a frame and its
// panel took on average, and closes. What the benchmarks read.
#pragma once

#include <chrono>

namespace mirq_tool {

class FrameMeter {
 public:
  explicit FrameMeter(int frames) : frames_(frames) {}
  bool on() const { return frames_ > 0; }
  void FrameStarts();
  void PanelStarts();
  void PanelEnds();
  // True once the frames are drawn, after printing the means.
  bool Done();

 private:
  using Clock = std::chrono::steady_clock;
  int frames_, drawn_ = 0;
  Clock::time_point frame_, panel_;
  Clock::duration frames_total_{}, panels_total_{};
};

}  // namespace mirq_tool
