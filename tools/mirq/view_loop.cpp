#include "view_loop.h"

#include <GLFW/glfw3.h>

#include "view_frame_meter.h"
#include "view_input.h"
#include "view_playback.h"

namespace mirq_tool {
namespace {

constexpr double kIdleWait = 0.05;    // seconds between frames while nothing plays
constexpr double kRateInterval = 0.5;  // seconds the frame rate is averaged over

}  // namespace

void RunFrames(InputQueue& input, Playback& playback, FrameMeter& meter, double& framesPerSecond,
               const FrameSteps& steps) {
  double last = glfwGetTime(), rateStart = last;
  int frames = 0;
  for (;;) {
    meter.FrameStarts();
    if (playback.playing() || meter.on()) glfwPollEvents();
    else glfwWaitEventsTimeout(kIdleWait);
    if (steps.closing()) return;
    const double now = glfwGetTime();
    playback.Advance(now - last);
    last = now;
    for (const InputEvent& event : input.Take()) steps.handle(event);
    steps.draw();
    if (meter.Done()) return;
    ++frames;
    if (now - rateStart >= kRateInterval) {
      framesPerSecond = frames / (now - rateStart);
      frames = 0;
      rateStart = now;
    }
  }
}

}  // namespace mirq_tool
