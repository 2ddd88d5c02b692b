// What a value was worked out from, when every input track is constant: while the tracks keep
// their stamps the value holds at every progress and need not be worked out again. Any change
// of a track (a key set, a path made, a record loaded, a track copied in) gives it a new stamp.
// While no track anywhere has changed, the check reads none of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "anim/frame_core.h"

namespace mirq {

template <size_t N>
class ConstantInputs {
 public:
  // True when Remember saw these tracks constant and none has changed since.
  template <typename... Tracks>
  bool Unchanged(const Tracks&... tracks) {
    static_assert(sizeof...(Tracks) == N);
    if (stamps_[0] == 0) return false;
    const uint64_t last = LastTrackStamp();
    if (last == checkedAt_) return true;
    size_t i = 0;
    if (!((tracks.IsConstant() && tracks.Stamp() == stamps_[i++]) && ...)) return false;
    checkedAt_ = last;
    return true;
  }

  // After working the value out from the tracks.
  template <typename... Tracks>
  void Remember(const Tracks&... tracks) {
    static_assert(sizeof...(Tracks) == N);
    if (!(tracks.IsConstant() && ...)) {
      stamps_[0] = 0;
      return;
    }
    size_t i = 0;
    ((stamps_[i++] = tracks.Stamp()), ...);
    checkedAt_ = LastTrackStamp();
  }

 private:
  std::array<uint64_t, N> stamps_{};  // stamps are never 0: stamps_[0] == 0 remembers nothing
  uint64_t checkedAt_ = 0;            // LastTrackStamp() when the stamps last matched
};

}  // namespace mirq
