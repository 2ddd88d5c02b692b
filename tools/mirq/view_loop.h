// The frame loop of the viewer's and the editor's windows: events waited for while nothing
// plays (polled while it plays or frames are measured), the playback moved on by the time
// passed, the events handled, a frame drawn and the frame rate averaged.
#pragma once

#include <functional>

namespace mirq_tool {

class FrameMeter;
class InputQueue;
class Playback;
struct InputEvent;

struct FrameSteps {
  std::function<bool()> closing;  // asked once the events are in; true ends the loop
  std::function<void(const InputEvent&)> handle;
  std::function<void()> draw;
};

// Runs until closing says so or the meter has drawn its frames.
void RunFrames(InputQueue& input, Playback& playback, FrameMeter& meter, double& framesPerSecond,
               const FrameSteps& steps);

}  // namespace mirq_tool
