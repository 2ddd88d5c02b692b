// Keyframe tracks: every animatable property of a scene is one CFrameCore<T>.
//
// A track is static (PATH_NONE: one value) or keyed (PATH_FRAME: keys on the integer frame
// axis 0..100, a percent of the effect's progress). Rendering evaluates it at a float progress
// by linear interpolation between the keys that enclose it. The host edits keys through the
// frame family of the interface classes (anim/frame_family.h); files store a track as one track
// record (SaveTrack / LoadTrack).
//
// A track is a member of its owner, built in the owner's constructor: the owner sets the static
// value and, for a float property with a range, the clamp range. Copies of owners carry their
// tracks over with AssignTrack.
#pragma once

#include <cstdint>
#include <vector>

#include "anim/key_list.h"
#include "anim/track_values.h"
#include "io/binary_file.h"
#include "mirq/MirqTypes.h"

namespace mirq {
// The progress at which getters evaluate a frame: frame / 100, rounded to float.
inline float FrameProgress(int frame) { return static_cast<float>(frame / 100.0); }
// A number no track content had before; tracks take one at every change (frame_core.cpp).
uint64_t NextTrackStamp();
// The number the last change took, anywhere: while it stays the same, no track has changed.
uint64_t LastTrackStamp();

// A track's stamp. A copy of a track is a change of the track copied into: it takes a new one.
struct TrackStamp {
  uint64_t value = NextTrackStamp();
  TrackStamp() = default;
  TrackStamp(const TrackStamp&) : value(NextTrackStamp()) {}
  TrackStamp& operator=(const TrackStamp&) {
    value = NextTrackStamp();
    return *this;
  }
};
}  // namespace mirq

// The key operations every track has, whatever its value type. This base does nothing; it lets
// callers edit keys without knowing the value type.
class CBaseFrameCore {
 public:
  virtual ~CBaseFrameCore() = default;

  // Makes the track keyed with keys 0 and 100 holding the static value.
  virtual long CreatePath() { return 0; }
  // Makes the track static again with the value of key 0.
  virtual long DeletePath() { return 0; }
  // Removes an inner key (the end keys stay).
  virtual long DeleteFrame(int) { return 0; }
  // Lists the key frames in ascending order.
  virtual long CheckUpFrame(std::vector<int>&) { return 0; }
  // Inserts a key at frame with the value interpolated from its neighbours.
  virtual long CreateFrame(int) { return 0; }
  // Keeps the value of the key at frame for PasteFrame.
  virtual long CopyFrame(int) { return 0; }
  // Sets the key at frame to the kept value; one copy can be pasted many times.
  virtual long PasteFrame(int) { return 0; }
  virtual int IsCopyFrame() { return 0; }
};

template <mirq::TrackValue T>
class CFrameCore : public CBaseFrameCore {
 public:
  using Keys = mirq::KeyList<T>;

  CFrameCore() = default;
  explicit CFrameCore(const T& staticValue) : static_(staticValue) { Changed(); }

  long CreatePath() override;
  long DeletePath() override;
  long DeleteFrame(int frame) override;
  long CheckUpFrame(std::vector<int>& frames) override;
  long CreateFrame(int frame) override;
  long CopyFrame(int frame) override;
  long PasteFrame(int frame) override;
  int IsCopyFrame() override { return copied_; }

  // Sets the static value, or the key at frame (creating it first) on a keyed track.
  // Frames outside 0..100 fail in both states.
  long SetValue(const T& value, int frame);
  // Sets the static value in either state, clamped; the keys of a keyed track stay as they are.
  void SetStaticValue(const T& value) {
    static_ = value;
    Clamp(static_);
    Changed();
  }
  // The value at progress (nominally 0..1). Fails only on a keyed track from a file that lacks
  // key 0 or key 100, and then leaves out unchanged. Never allocates.
  long GetValue(float progress, T& out) const;

  // One track record at the writer's position.
  long SaveTrack(mirq::BinaryWriter& out) const;
  // One track record at the reader's position. A record that is truncated, disagrees with its
  // own length or has a state word other than 0 or 1 fails with E_FAIL, fails the reader and
  // leaves the track as it was.
  long LoadTrack(mirq::BinaryReader& in);

  // LoadTrack in two steps, for owners that commit several tracks or none: ReadTrack checks
  // and reads one record into loaded (failing the reader as LoadTrack does) and changes
  // nothing; CommitTrack then takes it.
  struct Loaded {
    PATH_TYPE state = PATH_NONE;
    T staticValue{};
    Keys keys;
  };
  bool ReadTrack(mirq::BinaryReader& in, Loaded& loaded) const;
  void CommitTrack(Loaded&& loaded);

  // Takes everything from other: state, values, keys, copy and clamp settings.
  void AssignTrack(const CFrameCore& other) { *this = other; }

  // SetValue keeps float values within minimum..maximum.
  void SetClamp(float minimum, float maximum)
    requires std::same_as<T, float>
  {
    clamp_ = 1;
    minimum_ = minimum;
    maximum_ = maximum;
  }

  PATH_TYPE State() const { return state_; }
  const T& StaticValue() const { return static_; }
  const Keys& GetKeys() const { return keys_; }

  // Whether GetValue gives the same at every progress: a static track, or a keyed one whose
  // keys all hold one value where blending equal values gives that value back exactly (float;
  // vectors and colours round, and a picture drawn from them would change). Worked out at
  // every change of the track.
  bool IsConstant() const { return constant_; }
  // Changes with every change of the track, copies included. What is worked out from a
  // constant track holds while its stamp stays the same.
  uint64_t Stamp() const { return stamp_.value; }

 private:
  // After every change of state, static value or keys.
  void Changed();
  void Clamp(T& value) const;
  T InterpolateAt(typename Keys::const_iterator lower, typename Keys::const_iterator upper, float x) const;
  bool HasEndKeys() const { return keys_.contains(0) && keys_.contains(100); }

  // What GetValue and the constant test read first, side by side.
  PATH_TYPE state_ = PATH_NONE;
  bool constant_ = true;
  mirq::TrackStamp stamp_;
  T static_{};
  T copy_{};
  int copied_ = 0;
  Keys keys_;
  int clamp_ = 0;
  T minimum_{};
  T maximum_{};
};

extern template class CFrameCore<float>;
extern template class CFrameCore<D3DXVECTOR2>;
extern template class CFrameCore<D3DXVECTOR3>;
extern template class CFrameCore<_ColorDataParams>;
extern template class CFrameCore<_CutOutDataParams>;
extern template class CFrameCore<_TransformDataParams>;
