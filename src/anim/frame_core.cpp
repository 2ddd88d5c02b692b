#include "anim/frame_core.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

using mirq::TrackValue;

namespace {
std::atomic<uint64_t> lastStamp{0};
}  // namespace

uint64_t mirq::NextTrackStamp() { return lastStamp.fetch_add(1, std::memory_order_relaxed) + 1; }
uint64_t mirq::LastTrackStamp() { return lastStamp.load(std::memory_order_relaxed); }

template <TrackValue T>
void CFrameCore<T>::Changed() {
  stamp_.value = mirq::NextTrackStamp();
  if (state_ == PATH_NONE) {
    constant_ = true;
    return;
  }
  // Bytes compared, so a NaN key is never taken for constant. Without end keys GetValue may
  // fail at one progress and succeed at another.
  const auto same = [&](const auto& key) { return std::memcmp(&key.second, &keys_.begin()->second, sizeof(T)) == 0; };
  constant_ = std::same_as<T, float> && HasEndKeys() && std::all_of(keys_.begin(), keys_.end(), same);
}

template <TrackValue T>
long CFrameCore<T>::CreatePath() {
  if (state_ == PATH_FRAME) return 0;
  state_ = PATH_FRAME;
  keys_.try_emplace(0, static_);
  keys_.try_emplace(100, static_);
  Changed();
  return 0;
}

template <TrackValue T>
long CFrameCore<T>::DeletePath() {
  copied_ = 0;
  if (state_ == PATH_NONE) return E_FAIL;
  state_ = PATH_NONE;
  // A path from a file may lack key 0; the static value then stays what it was.
  if (auto first = keys_.find(0); first != keys_.end()) static_ = first->second;
  keys_.clear();
  Changed();
  return 0;
}

template <TrackValue T>
long CFrameCore<T>::DeleteFrame(int frame) {
  if (state_ == PATH_NONE || frame <= 0 || frame >= 100) return E_FAIL;
  if (keys_.erase(frame) != 1) return E_FAIL;
  Changed();
  return 0;
}

template <TrackValue T>
long CFrameCore<T>::CheckUpFrame(std::vector<int>& frames) {
  frames.clear();
  frames.reserve(keys_.size());
  for (const auto& key : keys_) frames.push_back(key.first);
  return 0;
}

template <TrackValue T>
long CFrameCore<T>::CreateFrame(int frame) {
  if (state_ == PATH_NONE || frame < 0 || frame > 100) return E_FAIL;
  if (keys_.contains(frame)) return 0;
  if (!HasEndKeys()) return E_FAIL;
  // frame lies strictly inside 0..100 here, so both neighbours exist within the axis.
  auto upper = keys_.upper_bound(frame);
  auto lower = std::prev(upper);
  float t = static_cast<float>(upper->first - frame) / static_cast<float>(upper->first - lower->first);
  keys_.try_emplace(frame, mirq::Interpolate(upper->second, lower->second, t));
  Changed();
  return 0;
}

template <TrackValue T>
long CFrameCore<T>::CopyFrame(int frame) {
  if (state_ == PATH_NONE) return E_FAIL;
  auto key = keys_.find(frame);
  if (key == keys_.end()) return E_FAIL;
  copy_ = key->second;
  copied_ = 1;
  return 0;
}

template <TrackValue T>
long CFrameCore<T>::PasteFrame(int frame) {
  if (copied_ == 0 || state_ == PATH_NONE) return E_FAIL;
  return SetValue(copy_, frame);
}

template <TrackValue T>
void CFrameCore<T>::Clamp(T& value) const {
  if constexpr (std::same_as<T, float>) {
    if (clamp_ == 1 && value < minimum_) value = minimum_;
    if (clamp_ == 1 && value > maximum_) value = maximum_;
  }
}

template <TrackValue T>
long CFrameCore<T>::SetValue(const T& value, int frame) {
  if (static_cast<unsigned>(frame) > 100u) return E_FAIL;
  if (state_ == PATH_NONE) {
    static_ = value;
    Clamp(static_);
    Changed();
    return 0;
  }
  // Virtual, so an owner's own key creation applies to values set at new frames too.
  if (CreateFrame(frame) != 0) return E_FAIL;
  T& stored = keys_.find(frame)->second;
  stored = value;
  Clamp(stored);
  Changed();
  return 0;
}

template <TrackValue T>
T CFrameCore<T>::InterpolateAt(typename Keys::const_iterator lower, typename Keys::const_iterator upper,
                               float x) const {
  float upperFrame = static_cast<float>(upper->first);
  float t = (upperFrame - x) / (upperFrame - static_cast<float>(lower->first));
  return mirq::Interpolate(upper->second, lower->second, t);
}

// Neighbours come from one ordered lookup instead of a walk over all keys. With x clamped to
// 0..100 and keys 0 and 100 present, the walk's lower key is the greatest key below x (or key
// 0) and its upper key the least key above x (or key 100); keys outside the axis never qualify.
template <TrackValue T>
long CFrameCore<T>::GetValue(float progress, T& out) const {
  if (state_ == PATH_NONE) {
    out = static_;
    return 0;
  }
  float x = progress * 100.0f;
  // Exact hits include keys outside 0..100; x beyond the int range cannot name a key.
  if (std::trunc(x) == x && x >= -2147483648.0f && x < 2147483648.0f) {
    if (auto key = keys_.find(static_cast<int>(x)); key != keys_.end()) {
      out = key->second;
      return 0;
    }
  }
  auto first = keys_.find(0);
  auto last = keys_.find(100);
  if (first == keys_.end() || last == keys_.end()) return E_FAIL;
  if (x < 0.0f) x = 0.0f;
  if (x > 100.0f) x = 100.0f;
  // A NaN compares with no key, so the walk keeps the end keys.
  if (std::isnan(x)) {
    out = InterpolateAt(first, last, x);
    return 0;
  }
  // At x = 100 no key above qualifies; below 100 the least key above x is at most key 100.
  auto upper = x >= 100.0f ? last : keys_.upper_bound(static_cast<int>(std::floor(x)));
  out = InterpolateAt(std::prev(upper), upper, x);
  return 0;
}

template <TrackValue T>
long CFrameCore<T>::SaveTrack(mirq::BinaryWriter& out) const {
  int64_t length = out.placeholder();
  out.write(static_cast<int32_t>(state_));
  if (state_ == PATH_NONE) {
    out.write(static_);
  } else {
    out.write(static_cast<int32_t>(keys_.size()));
    for (const auto& [frame, value] : keys_) {
      out.write(static_cast<int32_t>(frame));
      out.write(value);
    }
  }
  out.patchLength(length);
  return out.ok() ? 0 : E_FAIL;
}

// Reads into loaded; only a record that is whole and consistent with its length is taken.
template <TrackValue T>
bool CFrameCore<T>::ReadTrack(mirq::BinaryReader& in, Loaded& loaded) const {
  uint32_t length = 0;
  if (!in.read(length)) return false;
  int64_t recordEnd = in.tell() + length;
  int64_t outerEnd = in.narrow(length);

  int32_t stateWord = -1;
  in.read(stateWord);
  T& value = loaded.staticValue;
  value = static_;
  Keys& keys = loaded.keys;
  keys.clear();
  if (stateWord == PATH_NONE) {
    in.read(value);
  } else if (stateWord == PATH_FRAME) {
    int32_t count = 0;
    in.read(count);
    // The count is checked against the record before any key is made.
    if (count > 0 && in.fits(static_cast<uint64_t>(count), sizeof(int32_t) + sizeof(T))) {
      keys.reserve(static_cast<size_t>(count));
      for (int32_t i = 0; i < count; ++i) {
        int32_t frame = 0;
        T key{};
        in.read(frame);
        in.read(key);
        keys.try_emplace(frame, key);  // a repeated frame keeps its first value
      }
    }
  } else {
    in.fail();
  }
  bool whole = in.ok() && in.tell() == recordEnd;
  in.restoreEnd(outerEnd);
  if (!whole) {
    in.fail();
    return false;
  }
  loaded.state = static_cast<PATH_TYPE>(stateWord);
  return true;
}

template <TrackValue T>
void CFrameCore<T>::CommitTrack(Loaded&& loaded) {
  state_ = loaded.state;
  static_ = loaded.staticValue;
  keys_ = std::move(loaded.keys);
  Changed();
}

template <TrackValue T>
long CFrameCore<T>::LoadTrack(mirq::BinaryReader& in) {
  Loaded loaded;
  if (!ReadTrack(in, loaded)) return E_FAIL;
  CommitTrack(std::move(loaded));
  return 0;
}

template class CFrameCore<float>;
template class CFrameCore<D3DXVECTOR2>;
template class CFrameCore<D3DXVECTOR3>;
template class CFrameCore<_ColorDataParams>;
template class CFrameCore<_CutOutDataParams>;
template class CFrameCore<_TransformDataParams>;
