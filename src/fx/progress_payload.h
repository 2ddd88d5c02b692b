// The record payload that the sphere and the change share: the progress control, then the
// progress track.
#pragma once

#include <cstdint>

#include "anim/frame_core.h"
#include "io/binary_file.h"

namespace mirq {

inline long SaveProgressPayload(BinaryWriter& out, int32_t control, const CFrameCore<float>& track) {
  out.write(control);
  return track.SaveTrack(out);
}

inline long LoadProgressPayload(BinaryReader& in, int32_t& control, CFrameCore<float>& track) {
  if (!in.read(control)) return E_FAIL;
  return track.LoadTrack(in);
}

}  // namespace mirq
