// An element's progress: the property as set (or as its controller moves it), or, with a
// duration, 0 to 100 over that much running time from the first frame, then 100.
#pragma once

#include <gst/gst.h>

namespace mirq_gst {

class ProgressClock {
 public:
  // The progress of a frame at a running time (GST_CLOCK_TIME_NONE when unknown: the set
  // progress holds).
  float At(GstClockTime runningTime, float setProgress, GstClockTime duration);
  // True once a duration has run out: the effect is over.
  bool Over(GstClockTime runningTime, GstClockTime duration) const;
  // A new stream starts the duration again.
  void Reset() { start_ = GST_CLOCK_TIME_NONE; }

 private:
  GstClockTime start_ = GST_CLOCK_TIME_NONE;
};

}  // namespace mirq_gst
