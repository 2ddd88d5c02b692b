// Where the viewer is in the effect, and how playing moves it: by the time that passed, so the
// effect runs at the same speed however fast frames are drawn.
#pragma once

namespace mirq_tool {

class Playback {
 public:
  // An effect file has no length of its own; a transition commonly takes about this long.
  static constexpr double kDefaultSeconds = 2.0;

  // The whole percent the panel, the keys and picking go by, 0..100.
  int progress() const;
  // The progress the engine draws, between whole percents while playing.
  float exactProgress() const { return static_cast<float>(at_); }
  void SetProgress(int progress);
  // One percent forward or back, stopping playback.
  void Step(int percent);

  bool playing() const { return playing_; }
  // Playing from the end starts again at 0.
  void TogglePlay();
  bool loop = true;
  double seconds = kDefaultSeconds;  // from 0 to 100

  // Moves on by elapsed seconds while playing; at the end it loops or stops.
  void Advance(double elapsed);

 private:
  double at_ = 0;  // 0..100
  bool playing_ = false;
};

}  // namespace mirq_tool
