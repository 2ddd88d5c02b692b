#include "progress_clock.h"

#include <algorithm>

namespace mirq_gst {

float ProgressClock::At(GstClockTime runningTime, float setProgress, GstClockTime duration) {
  if (duration == 0 || !GST_CLOCK_TIME_IS_VALID(duration) || !GST_CLOCK_TIME_IS_VALID(runningTime))
    return setProgress;
  if (!GST_CLOCK_TIME_IS_VALID(start_)) start_ = runningTime;
  if (runningTime <= start_) return 0;
  const double elapsed = static_cast<double>(runningTime - start_);
  return static_cast<float>(std::min(100.0, elapsed * 100.0 / static_cast<double>(duration)));
}

bool ProgressClock::Over(GstClockTime runningTime, GstClockTime duration) const {
  return duration != 0 && GST_CLOCK_TIME_IS_VALID(duration) && GST_CLOCK_TIME_IS_VALID(start_) &&
         GST_CLOCK_TIME_IS_VALID(runningTime) && runningTime >= start_ + duration;
}

}  // namespace mirq_gst
