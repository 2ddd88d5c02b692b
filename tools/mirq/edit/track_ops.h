// How a track reaches the member functions of its owner: the frame family bound to one handle,
// with the track's value packed into the nine numbers the panels show. Shared by the units
// that know one kind of owner each.
#pragma once

#include <mirq/mirq.h>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "edit/track.h"

namespace mirq_tool {

inline TrackValue Pack(float v) { return {v}; }
inline TrackValue Pack(int v) { return {static_cast<float>(v)}; }
inline TrackValue Pack(const _ColorDataParams& c) {
  return {static_cast<float>(c.red), static_cast<float>(c.green), static_cast<float>(c.blue)};
}
inline TrackValue Pack(const _D3DVECTOR& v) { return {v.x, v.y, v.z}; }
inline TrackValue Pack(const D3DXVECTOR2& v) { return {v.x, v.y}; }

template <typename T>
T Unpack(const TrackValue& v);
template <>
inline float Unpack<float>(const TrackValue& v) { return v[0]; }
template <>
inline _D3DVECTOR Unpack<_D3DVECTOR>(const TrackValue& v) { return {v[0], v[1], v[2]}; }
template <>
inline D3DXVECTOR2 Unpack<D3DXVECTOR2>(const TrackValue& v) { return {v[0], v[1]}; }
template <>
inline int Unpack<int>(const TrackValue& v) { return static_cast<int>(v[0]); }
template <>
inline _ColorDataParams Unpack<_ColorDataParams>(const TrackValue& v) {
  const auto channel = [](float x) { return static_cast<uint32_t>(std::clamp(x, 0.0f, 255.0f) + 0.5f); };
  return {channel(v[0]), channel(v[1]), channel(v[2])};
}

inline _D3DVECTOR Vector(const TrackValue& v, int first) { return {v[first], v[first + 1], v[first + 2]}; }
inline void Put(TrackValue& v, int first, const _D3DVECTOR& x) {
  v[first] = x.x, v[first + 1] = x.y, v[first + 2] = x.z;
}

// The frame family of one track, bound to its owner. create turns a static track into keys.
struct Ops {
  std::function<long(std::vector<int>&)> keys;
  std::function<long(TrackValue&, int)> get;
  std::function<long(const TrackValue&, int)> set;
  std::function<long(int)> create, remove;
  std::function<long()> removeAll;
  explicit operator bool() const { return static_cast<bool>(get); }
};

template <typename O, typename T>
Ops Values(O* o, long (O::*keys)(std::vector<int>&), long (O::*get)(T&, int), long (O::*set)(T, int),
           long (O::*remove)(int)) {
  Ops ops;
  ops.keys = [=](std::vector<int>& frames) { return (o->*keys)(frames); };
  ops.get = [=](TrackValue& value, int frame) {
    T got{};
    const long status = (o->*get)(got, frame);
    value = Pack(got);
    return status;
  };
  ops.set = [=](const TrackValue& value, int frame) { return (o->*set)(Unpack<T>(value), frame); };
  ops.remove = [=](int frame) { return (o->*remove)(frame); };
  return ops;
}

// The scene classes' family: Create<X>Frame keys a static track, DeleteAll makes it static.
template <typename O, typename T>
Ops Family(O* o, long (O::*keys)(std::vector<int>&), long (O::*get)(T&, int), long (O::*set)(T, int),
           long (O::*create)(int), long (O::*remove)(int), long (O::*removeAll)()) {
  Ops ops = Values(o, keys, get, set, remove);
  ops.create = [=](int frame) { return (o->*create)(frame); };
  ops.removeAll = [=] { return (o->*removeAll)(); };
  return ops;
}

// The effects' family: Create<X>Path keys a static track, Delete<X>Path makes it static.
template <typename O, typename T>
Ops FxFamily(O* o, long (O::*keys)(std::vector<int>&), long (O::*get)(T&, int), long (O::*set)(T, int),
             long (O::*createPath)(), long (O::*remove)(int), long (O::*deletePath)()) {
  Ops ops = Values(o, keys, get, set, remove);
  ops.create = [=](int) { return (o->*createPath)(); };
  ops.removeAll = [=] { return (o->*deletePath)(); };
  return ops;
}

// The tracks of an object's shape effects and of a part: in their own units.
Ops ShapeFxOps(CObjectInf* object, TrackId id);
Ops PartOps(CObjectInf* object, int part, TrackId id);

// The shape effect or filter a track belongs to; FX_NONE for the object's and material's own.
FX_TYPE FxOf(TrackId id);

}  // namespace mirq_tool
