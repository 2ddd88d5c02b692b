#include "view_playback.h"

#include <algorithm>
#include <cmath>

namespace mirq_tool {

int Playback::progress() const { return static_cast<int>(std::floor(at_)); }

void Playback::SetProgress(int progress) { at_ = std::clamp(progress, 0, 100); }

void Playback::Step(int percent) {
  playing_ = false;
  SetProgress(progress() + percent);
}

void Playback::TogglePlay() {
  playing_ = !playing_;
  if (playing_ && at_ >= 100) at_ = 0;
}

void Playback::Advance(double elapsed) {
  if (!playing_ || seconds <= 0) return;
  at_ += elapsed / seconds * 100;
  if (at_ < 100) return;
  if (loop) {
    at_ = std::fmod(at_, 100.0);
  } else {
    at_ = 100;
    playing_ = false;
  }
}

}  // namespace mirq_tool
