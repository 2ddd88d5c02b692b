#include "edit/track.h"

#include <mirq/mirq.h>

#include <algorithm>
#include <functional>
#include <type_traits>

namespace mirq_tool {
namespace {

TrackValue Pack(float v) { return {v}; }
TrackValue Pack(int v) { return {static_cast<float>(v)}; }
TrackValue Pack(const _ColorDataParams& c) {
  return {static_cast<float>(c.red), static_cast<float>(c.green), static_cast<float>(c.blue)};
}

TrackValue Pack(const _D3DVECTOR& v) { return {v.x, v.y, v.z}; }

template <typename T>
T Unpack(const TrackValue& v);
template <>
float Unpack<float>(const TrackValue& v) { return v[0]; }
template <>
_D3DVECTOR Unpack<_D3DVECTOR>(const TrackValue& v) { return {v[0], v[1], v[2]}; }
template <>
int Unpack<int>(const TrackValue& v) { return static_cast<int>(v[0]); }
template <>
_ColorDataParams Unpack<_ColorDataParams>(const TrackValue& v) {
  const auto channel = [](float x) { return static_cast<uint32_t>(std::clamp(x, 0.0f, 255.0f) + 0.5f); };
  return {channel(v[0]), channel(v[1]), channel(v[2])};
}

_D3DVECTOR Vector(const TrackValue& v, int first) { return {v[first], v[first + 1], v[first + 2]}; }
void Put(TrackValue& v, int first, const _D3DVECTOR& x) { v[first] = x.x, v[first + 1] = x.y, v[first + 2] = x.z; }

// The frame family of one track, bound to its owner.
struct Ops {
  std::function<long(std::vector<int>&)> keys;
  std::function<long(TrackValue&, int)> get;
  std::function<long(const TrackValue&, int)> set;
  std::function<long(int)> create, remove;
  std::function<long()> removeAll;
  explicit operator bool() const { return static_cast<bool>(get); }
};

template <typename O, typename T>
Ops Family(O* o, long (O::*keys)(std::vector<int>&), long (O::*get)(T&, int), long (O::*set)(T, int),
           long (O::*create)(int), long (O::*remove)(int), long (O::*removeAll)()) {
  Ops ops;
  ops.keys = [=](std::vector<int>& frames) { return (o->*keys)(frames); };
  ops.get = [=](TrackValue& value, int frame) {
    T got{};
    const long status = (o->*get)(got, frame);
    value = Pack(got);
    return status;
  };
  ops.set = [=](const TrackValue& value, int frame) { return (o->*set)(Unpack<T>(value), frame); };
  ops.create = [=](int frame) { return (o->*create)(frame); };
  ops.remove = [=](int frame) { return (o->*remove)(frame); };
  ops.removeAll = [=] { return (o->*removeAll)(); };
  return ops;
}

// The transform path of an object (with scale), a light or the camera (without).
template <typename O>
Ops Path(O* o, long (O::*keys)(std::vector<int>&)) {
  Ops ops;
  ops.keys = [=](std::vector<int>& frames) { return (o->*keys)(frames); };
  ops.get = [=](TrackValue& value, int frame) {
    _D3DVECTOR position{}, degrees{};
    o->GetPosition(position, frame);
    o->GetRotate(degrees, frame);
    Put(value, 0, position);
    Put(value, 3, degrees);
    if constexpr (std::is_same_v<O, CObjectInf>) {
      _D3DVECTOR scale{};
      o->GetScale(scale, frame);
      Put(value, 6, scale);
    }
    return S_OK;
  };
  ops.set = [=](const TrackValue& value, int frame) {
    long status = o->SetMove(Vector(value, 0), frame) | o->SetRotate(Vector(value, 3), frame);
    if constexpr (std::is_same_v<O, CObjectInf>) status |= o->SetScale(Vector(value, 6), frame);
    return status;
  };
  ops.create = [=](int frame) { return o->CreatePathFrame(frame) >= 0 ? S_OK : E_FAIL; };
  ops.remove = [=](int frame) { return o->DeletePathFrame(frame); };
  ops.removeAll = [=] { return o->DeleteAllPathFrame(); };
  return ops;
}

Ops ObjectOps(CObjectInf* o, TrackId id) {
  using O = CObjectInf;
  switch (id) {
    case TrackId::kPath: return Path(o, &O::CheckUpFrame);
    case TrackId::kCentre:
      return Family(o, &O::CheckUpCentralPosFrame, &O::GetCentralPos, &O::SetCentralPos, &O::CreateCentralPosFrame,
                    &O::DeleteCentralPosFrame, &O::DeleteAllCentralPosFrame);
    case TrackId::kAlpha:
      return Family(o, &O::CheckUpAlphaFrame, &O::GetAlphaFrame, &O::SetAlphaFrame, &O::CreateAlphaFrame,
                    &O::DeleteAlphaFrame, &O::DeleteAllAlphaFrame);
    case TrackId::kAnimProgress:
      return Family(o, &O::CheckUpAnimProgressFrame, &O::GetAnimProgressFrame, &O::SetAnimProgressFrame,
                    &O::CreateAnimProgressFrame, &O::DeleteAnimProgressFrame, &O::DeleteAllAnimProgressFrame);
    default: return {};
  }
}

Ops MaterialOps(CMaterialInf* m, TrackId id) {
  using M = CMaterialInf;
  switch (id) {
    case TrackId::kDiffuse:
      return Family(m, &M::CheckUpBaseColorFrame, &M::GetBaseColorFrame, &M::SetBaseColorFrame, &M::CreateBaseColorFrame,
                    &M::DeleteBaseColorFrame, &M::DeleteAllBaseColorFrame);
    case TrackId::kEmissive:
      return Family(m, &M::CheckUpEmissiveColorFrame, &M::GetEmissiveColorFrame, &M::SetEmissiveColorFrame,
                    &M::CreateEmissiveColorFrame, &M::DeleteEmissiveColorFrame, &M::DeleteAllEmissiveColorFrame);
    case TrackId::kSpecular:
      return Family(m, &M::CheckUpSpecularColorFrame, &M::GetSpecularColorFrame, &M::SetSpecularColorFrame,
                    &M::CreateSpecularColorFrame, &M::DeleteSpecularColorFrame, &M::DeleteAllSpecularColorFrame);
    case TrackId::kMaterialAlpha:
      return Family(m, &M::CheckUpAlphaFrame, &M::GetAlphaFrame, &M::SetAlphaFrame, &M::CreateAlphaFrame,
                    &M::DeleteAlphaFrame, &M::DeleteAllAlphaFrame);
    case TrackId::kPower:
      return Family(m, &M::CheckUpPowerFrame, &M::GetPowerFrame, &M::SetPowerFrame, &M::CreatePowerFrame,
                    &M::DeletePowerFrame, &M::DeleteAllPowerFrame);
    default: return {};
  }
}

Ops LightOps(CLightInf* l, TrackId id) {
  using L = CLightInf;
  switch (id) {
    case TrackId::kNodePath: return Path(l, &L::CheckUpPathFrame);
    case TrackId::kLightColour:
      return Family(l, &L::CheckUpColorFrame, &L::GetColor, &L::SetColor, &L::CreateColorFrame, &L::DeleteColorFrame,
                    &L::DeleteAllColorFrame);
    case TrackId::kBrightness:
      return Family(l, &L::CheckUpBrightnessFrame, &L::GetBrightness, &L::SetBrightness, &L::CreateBrightnessFrame,
                    &L::DeleteBrightnessFrame, &L::DeleteAllBrightnessFrame);
    case TrackId::kAttenuation:
      return Family(l, &L::CheckUpAttenuationFrame, &L::GetAttenuation, &L::SetAttenuation, &L::CreateAttenuationFrame,
                    &L::DeleteAttenuationFrame, &L::DeleteAllAttenuationFrame);
    case TrackId::kConeAngle:
      return Family(l, &L::CheckUpConeAngleFrame, &L::GetConeAngle, &L::SetConeAngle, &L::CreateConeAngleFrame,
                    &L::DeleteConeAngleFrame, &L::DeleteAllConeAngleFrame);
    case TrackId::kConeSoft:
      return Family(l, &L::CheckUpConeSoftFrame, &L::GetConeSoft, &L::SetConeSoft, &L::CreateConeSoftFrame,
                    &L::DeleteConeSoftFrame, &L::DeleteAllConeSoftFrame);
    default: return {};
  }
}

Ops CameraOps(CCameraInf* c, TrackId id) {
  using C = CCameraInf;
  switch (id) {
    case TrackId::kNodePath: return Path(c, &C::CheckUpPathFrame);
    case TrackId::kViewArea:
      return Family(c, &C::CheckUpViewFrame, &C::GetViewArea, &C::SetViewArea, &C::CreateViewFrame, &C::DeleteViewFrame,
                    &C::DeleteAllViewFrame);
    case TrackId::kCameraLight:
      return Family(c, &C::CheckUpCameraLightFrame, &C::GetCameraLight, &C::SetCameraLight, &C::CreateCameraLightFrame,
                    &C::deleteCameraLightFrame, &C::DeleteAllCameraLightFrame);
    default: return {};
  }
}

Ops OpsOf(CEffectInf* effect, const TrackRef& ref) {
  switch (ref.owner.kind) {
    case SceneRef::Kind::kObject:
      if (ref.part >= 0) {
        CMaterialInf* material = FindMaterial(effect, ref.owner, ref.part);
        return material ? MaterialOps(material, ref.id) : Ops{};
      } else {
        CObjectInf* object = FindObject(effect, ref.owner);
        return object ? ObjectOps(object, ref.id) : Ops{};
      }
    case SceneRef::Kind::kLight: {
      CLightInf* light = FindLight(effect, ref.owner);
      return light ? LightOps(light, ref.id) : Ops{};
    }
    case SceneRef::Kind::kCamera: {
      CCameraInf* camera = FindCamera(effect, ref.owner);
      return camera ? CameraOps(camera, ref.id) : Ops{};
    }
    case SceneRef::Kind::kNone: break;
  }
  return {};
}

std::vector<int> KeysOf(const Ops& ops) {
  std::vector<int> frames;
  if (ops) ops.keys(frames);
  return frames;
}

constexpr float kColourStep = 1, kUnbounded = 0;

}  // namespace

const TrackInfo& InfoOf(TrackId id) {
  static const TrackInfo kPosition{"path", {{"position", 0, 3, 0.02f, kUnbounded, kUnbounded},
                                            {"rotation", 3, 3, 0.5f, kUnbounded, kUnbounded},
                                            {"scale", 6, 3, 0.01f, kUnbounded, kUnbounded}}};
  static const TrackInfo kNode{"path", {{"position", 0, 3, 0.02f, kUnbounded, kUnbounded},
                                        {"rotation", 3, 3, 0.5f, kUnbounded, kUnbounded}}};
  static const TrackInfo kCentreInfo{"centre", {{"centre", 0, 3, 0.02f, kUnbounded, kUnbounded}}};
  static const TrackInfo kAlphaInfo{"opacity", {{"opacity", 0, 1, 0.01f, 0, 1}}};
  static const TrackInfo kAnim{"animation", {{"animation", 0, 1, 0.5f, 0, 100}}};
  static const TrackInfo kDiffuseInfo{"colour", {{"colour", 0, 3, kColourStep, 0, 255}}};
  static const TrackInfo kEmissiveInfo{"glow", {{"glow", 0, 3, kColourStep, 0, 255}}};
  static const TrackInfo kSpecularInfo{"shine colour", {{"shine colour", 0, 3, kColourStep, 0, 255}}};
  static const TrackInfo kMaterialAlphaInfo{"opacity", {{"opacity", 0, 1, 0.01f, 0, 1}}};
  static const TrackInfo kPowerInfo{"shininess", {{"shininess", 0, 1, 0.5f, 0, 255}}};
  static const TrackInfo kLightColourInfo{"colour", {{"colour", 0, 3, kColourStep, 0, 255}}};
  static const TrackInfo kBrightnessInfo{"brightness", {{"brightness", 0, 1, 1, 0, 100}}};
  static const TrackInfo kAttenuationInfo{"attenuation", {{"attenuation", 0, 1, 1, 0, 100}}};
  static const TrackInfo kConeAngleInfo{"cone angle", {{"cone angle", 0, 1, 1, 0, 90}}};
  static const TrackInfo kConeSoftInfo{"cone softness", {{"cone softness", 0, 1, 1, 0, 128}}};
  static const TrackInfo kViewAreaInfo{"field of view", {{"field of view", 0, 1, 0.2f, 0, 180}}};
  static const TrackInfo kCameraLightInfo{"camera light", {{"camera light", 0, 3, kColourStep, 0, 255}}};
  switch (id) {
    case TrackId::kPath: return kPosition;
    case TrackId::kNodePath: return kNode;
    case TrackId::kCentre: return kCentreInfo;
    case TrackId::kAlpha: return kAlphaInfo;
    case TrackId::kAnimProgress: return kAnim;
    case TrackId::kDiffuse: return kDiffuseInfo;
    case TrackId::kEmissive: return kEmissiveInfo;
    case TrackId::kSpecular: return kSpecularInfo;
    case TrackId::kMaterialAlpha: return kMaterialAlphaInfo;
    case TrackId::kPower: return kPowerInfo;
    case TrackId::kLightColour: return kLightColourInfo;
    case TrackId::kBrightness: return kBrightnessInfo;
    case TrackId::kAttenuation: return kAttenuationInfo;
    case TrackId::kConeAngle: return kConeAngleInfo;
    case TrackId::kConeSoft: return kConeSoftInfo;
    case TrackId::kViewArea: return kViewAreaInfo;
    case TrackId::kCameraLight: return kCameraLightInfo;
  }
  return kPosition;
}

std::vector<TrackRef> TracksOf(CEffectInf* effect, const SceneRef& owner) {
  std::vector<TrackRef> tracks;
  switch (owner.kind) {
    case SceneRef::Kind::kObject: {
      for (TrackId id : {TrackId::kPath, TrackId::kCentre, TrackId::kAlpha, TrackId::kAnimProgress})
        tracks.push_back({owner, id});
      CObjectInf* object = FindObject(effect, owner);
      for (int part = 0; object && part < object->GetNumMaterial(); ++part)
        for (TrackId id : {TrackId::kDiffuse, TrackId::kEmissive, TrackId::kSpecular, TrackId::kMaterialAlpha,
                           TrackId::kPower})
          tracks.push_back({owner, id, part});
      break;
    }
    case SceneRef::Kind::kLight:
      for (TrackId id : {TrackId::kNodePath, TrackId::kLightColour, TrackId::kBrightness, TrackId::kAttenuation,
                         TrackId::kConeAngle, TrackId::kConeSoft})
        tracks.push_back({owner, id});
      break;
    case SceneRef::Kind::kCamera:
      for (TrackId id : {TrackId::kNodePath, TrackId::kViewArea, TrackId::kCameraLight}) tracks.push_back({owner, id});
      break;
    case SceneRef::Kind::kNone: break;
  }
  std::erase_if(tracks, [&](const TrackRef& ref) { return !Track(effect, ref).Exists(); });
  return tracks;
}

bool Track::Exists() const {
  const Ops ops = OpsOf(effect_, ref_);
  TrackValue value{};
  return ops && ops.get(value, 0) == S_OK;
}

std::vector<int> Track::Keys() const { return KeysOf(OpsOf(effect_, ref_)); }

bool Track::Get(int frame, TrackValue& value) const {
  const Ops ops = OpsOf(effect_, ref_);
  return ops && ops.get(value, frame) == S_OK;
}

bool Track::Set(const TrackValue& value, int frame) const {
  const Ops ops = OpsOf(effect_, ref_);
  if (!ops) return false;
  if (KeysOf(ops).empty() && ops.create(frame) != S_OK) return false;
  return ops.set(value, frame) == S_OK;
}

bool Track::DeleteKey(int frame) const {
  const Ops ops = OpsOf(effect_, ref_);
  return ops && ops.remove(frame) == S_OK;
}

KeyState Track::At(int frame) const {
  const Ops ops = OpsOf(effect_, ref_);
  KeyState state;
  if (!ops) return state;
  const std::vector<int> frames = KeysOf(ops);
  state.keyed = !frames.empty();
  state.keyHere = std::find(frames.begin(), frames.end(), frame) != frames.end();
  ops.get(state.value, frame);
  return state;
}

void Track::Restore(int frame, const KeyState& state) const {
  const Ops ops = OpsOf(effect_, ref_);
  if (!ops) return;
  if (!state.keyed) {
    // Unkeying leaves key 0's value, which is the old static value unless the change was there.
    ops.removeAll();
    if (frame == 0) ops.set(state.value, 0);
  } else if (!state.keyHere) {
    ops.remove(frame);
  } else {
    ops.set(state.value, frame);
  }
}

}  // namespace mirq_tool
