#include "view_frame_meter.h"

#include <cstdio>

namespace mirq_tool {
namespace {

double Milliseconds(std::chrono::steady_clock::duration total, int count) {
  return std::chrono::duration<double, std::milli>(total).count() / count;
}

}  // namespace

void FrameMeter::FrameStarts() { frame_ = Clock::now(); }

void FrameMeter::PanelStarts() { panel_ = Clock::now(); }

void FrameMeter::PanelEnds() { panels_total_ += Clock::now() - panel_; }

bool FrameMeter::Done() {
  if (!on()) return false;
  frames_total_ += Clock::now() - frame_;
  if (++drawn_ < frames_) return false;
  std::printf("%d frames: %.3f ms a frame, %.3f ms of it the panel\n", drawn_, Milliseconds(frames_total_, drawn_),
              Milliseconds(panels_total_, drawn_));
  return true;
}

}  // namespace mirq_tool
