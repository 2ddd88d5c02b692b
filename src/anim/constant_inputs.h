// What a value was worked out from, when every input track is constant: while the tracks keep
// their stamps the value holds at every progress and need not be worked out again. Any change
// of a track (a key set, a path made, a record loaded, a track copied in) gives it a new stamp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace mirq {

template <size_t N>
class ConstantInputs {
 public:
  // True when Remember saw these tracks constant and none has changed since.
  template <typename... Tracks>
  bool Unchanged(const Tracks&... tracks) const {
    static_assert(sizeof...(Tracks) == N);
    size_t i = 0;
    return stamps_[0] != 0 && ((tracks.IsConstant() && tracks.Stamp() == stamps_[i++]) && ...);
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
  }

 private:
  std::array<uint64_t, N> stamps_{};  // stamps are never 0: stamps_[0] == 0 remembers nothing
};

}  // namespace mirq
