// A track's value at a progress; a keyed track that cannot say (one from a file without its
// end keys) gives its static value.
#pragma once

#include "anim/frame_core.h"

namespace mirq {

template <TrackValue T>
T TrackAt(const CFrameCore<T>& track, float progress) {
  T value = track.StaticValue();
  track.GetValue(progress, value);
  return value;
}

}  // namespace mirq
