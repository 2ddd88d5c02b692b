// Every keyframe track the exported classes offer on a thing of the effect, through one small
// interface: its keys, its value at a frame as up to nine numbers, and the frame family's
// members. The panels show and edit tracks through it, and undo keeps a track's whole state.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "edit/scene_ref.h"

class CEffectInf;

namespace mirq_tool {

enum class TrackId {
  kPath,          // an object's position, rotation (degrees) and scale: one key list
  kNodePath,      // a light's or the camera's position and rotation
  kCentre,
  kAlpha,
  kAnimProgress,
  kDiffuse,       // material colours 0..255
  kEmissive,
  kSpecular,
  kMaterialAlpha,
  kPower,
  kLightColour,
  kBrightness,
  kAttenuation,
  kConeAngle,
  kConeSoft,
  kViewArea,
  kCameraLight,
  // A part's cut-out (percent from the top, bottom, left, right) and texture transform.
  kCutOut,
  kTexturePath,   // offset x y, scale x y, rotation x y z (degrees)
  // Shape effects on an object.
  kRippleHeight,
  kRippleCentre,
  kRippleFrequency,
  kRippleProgress,
  kPeelSpeed,
  kPeelRadius,
  kPeelAngle,
  kPeelProgress,
  kSphereProgress,
  kFontDev,
  kFontExt,
  kFontOut,
  // The grey transit filter on a part's picture.
  kGreyProgress,
  kGreyGentle,
  kGreyEdge,
  kGreyEdgeColour,
  kGreyCentreX,
  kGreyCentreY,
  kGreyAngle,
  kGreyRatioX,
  kGreyRatioY,
  kCount
};

using TrackValue = std::array<float, 9>;

struct TrackRef {
  SceneRef owner;
  TrackId id = TrackId::kPath;
  int part = -1;  // the material's part for material, cut-out, texture and filter tracks
  bool operator==(const TrackRef&) const = default;
};

struct TrackField {
  const char* label;
  int first, count;  // the value's numbers this field shows
  float step, low, high;  // for dragging; low == high: unbounded
};

struct TrackInfo {
  const char* name;
  std::vector<TrackField> fields;
};

const TrackInfo& InfoOf(TrackId id);

// The tracks a thing has, material tracks for every part of an object.
std::vector<TrackRef> TracksOf(CEffectInf* effect, const SceneRef& owner);

// What a change at one frame replaces: whether the track had keys, a key there, and the value
// there. Keys elsewhere are never touched by a change at a frame, so this is all undo needs.
struct KeyState {
  bool keyed = false, keyHere = false;
  TrackValue value{};
};

class Track {
 public:
  Track(CEffectInf* effect, TrackRef ref) : effect_(effect), ref_(ref) {}
  // False when the owner is gone or has no such track (an object without animation).
  bool Exists() const;
  std::vector<int> Keys() const;
  bool Get(int frame, TrackValue& value) const;
  // Keys the value at frame: a static track first becomes a path, so a change at a progress
  // always animates.
  bool Set(const TrackValue& value, int frame) const;
  bool DeleteKey(int frame) const;

  KeyState At(int frame) const;
  // Puts back what At said was at frame, after a change there.
  void Restore(int frame, const KeyState& state) const;

 private:
  CEffectInf* effect_;
  TrackRef ref_;
};

}  // namespace mirq_tool
