#include "edit/track.h"

#include <mirq/mirq.h>

#include <algorithm>
#include <iterator>

#include "edit/track_ops.h"

namespace mirq_tool {
namespace {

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
      if (CObjectInf* object = FindObject(effect, ref.owner)) {
        if (ref.part >= 0) return PartOps(object, ref.part, ref.id);
        return FxOf(ref.id) == FX_NONE ? ObjectOps(object, ref.id) : ShapeFxOps(object, ref.id);
      }
      return {};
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
  constexpr float u = kUnbounded;
  // In the order of TrackId.
  static const TrackInfo kInfos[] = {
      {"path", {{"position", 0, 3, 0.02f, u, u}, {"rotation", 3, 3, 0.5f, u, u}, {"scale", 6, 3, 0.01f, u, u}}},
      {"path", {{"position", 0, 3, 0.02f, u, u}, {"rotation", 3, 3, 0.5f, u, u}}},
      {"centre", {{"centre", 0, 3, 0.02f, u, u}}},
      {"opacity", {{"opacity", 0, 1, 0.01f, 0, 1}}},
      {"animation", {{"animation", 0, 1, 0.5f, 0, 100}}},
      {"colour", {{"colour", 0, 3, kColourStep, 0, 255}}},
      {"glow", {{"glow", 0, 3, kColourStep, 0, 255}}},
      {"shine colour", {{"shine colour", 0, 3, kColourStep, 0, 255}}},
      {"opacity", {{"opacity", 0, 1, 0.01f, 0, 1}}},
      {"shininess", {{"shininess", 0, 1, 0.5f, 0, 255}}},
      {"colour", {{"colour", 0, 3, kColourStep, 0, 255}}},
      {"brightness", {{"brightness", 0, 1, 1, 0, 100}}},
      {"attenuation", {{"attenuation", 0, 1, 1, 0, 100}}},
      {"cone angle", {{"cone angle", 0, 1, 1, 0, 90}}},
      {"cone softness", {{"cone softness", 0, 1, 1, 0, 128}}},
      {"field of view", {{"field of view", 0, 1, 0.2f, 0, 180}}},
      {"camera light", {{"camera light", 0, 3, kColourStep, 0, 255}}},
      {"cut-out", {{"cut top bottom", 0, 2, 0.5f, 0, 100}, {"cut left right", 2, 2, 0.5f, 0, 100}}},
      {"texture",
       {{"texture offset", 0, 2, 0.01f, u, u}, {"texture scale", 2, 2, 0.01f, u, u},
        {"texture turn", 4, 3, 0.5f, u, u}}},
      {"ripple height", {{"ripple height", 0, 1, 0.01f, -1, 1}}},
      {"ripple centre", {{"ripple centre", 0, 2, 0.02f, u, u}}},
      {"ripple frequency", {{"ripple frequency", 0, 2, 0.05f, u, u}}},
      {"ripple progress", {{"ripple progress", 0, 1, 0.5f, 0, 100}}},
      {"peel speed", {{"peel speed", 0, 1, 0.01f, u, u}}},
      {"peel radius", {{"peel radius", 0, 1, 0.01f, u, u}}},
      {"peel angle", {{"peel angle", 0, 1, 0.01f, u, u}}},
      {"peel progress", {{"peel progress", 0, 1, 0.5f, 0, 100}}},
      {"sphere", {{"sphere", 0, 1, 0.01f, 0, 100}}},
      {"letter walls out", {{"walls out", 0, 1, 0.001f, -0.0049f, 0.149f}}},
      {"letter depth", {{"letter depth", 0, 1, 0.01f, u, u}}},
      {"letter caps apart", {{"caps apart", 0, 1, 0.01f, 0, 100}}},
      {"grey progress", {{"grey progress", 0, 1, 0.01f, 0, 1}}},
      {"grey softness", {{"grey softness", 0, 1, 0.5f, 0, 100}}},
      {"grey edge", {{"grey edge", 0, 1, 0.01f, 0, 1}}},
      {"grey edge colour", {{"grey edge colour", 0, 3, kColourStep, 0, 255}}},
      {"grey centre x", {{"grey centre x", 0, 1, 0.01f, u, u}}},
      {"grey centre y", {{"grey centre y", 0, 1, 0.01f, u, u}}},
      {"grey turn", {{"grey turn", 0, 1, 0.01f, u, u}}},
      {"grey ratio x", {{"grey ratio x", 0, 1, 0.01f, u, u}}},
      {"grey ratio y", {{"grey ratio y", 0, 1, 0.01f, u, u}}},
  };
  static_assert(std::size(kInfos) == static_cast<size_t>(TrackId::kCount));
  return kInfos[static_cast<size_t>(id)];
}

std::vector<TrackRef> TracksOf(CEffectInf* effect, const SceneRef& owner) {
  std::vector<TrackRef> tracks;
  const auto add = [&](TrackId first, TrackId last, int part) {
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id)
      tracks.push_back({owner, static_cast<TrackId>(id), part});
  };
  switch (owner.kind) {
    case SceneRef::Kind::kObject: {
      for (TrackId id : {TrackId::kPath, TrackId::kCentre, TrackId::kAlpha, TrackId::kAnimProgress})
        tracks.push_back({owner, id});
      // Those of shape effects that are not attached fall out below.
      add(TrackId::kRippleHeight, TrackId::kFontOut, -1);
      CObjectInf* object = FindObject(effect, owner);
      for (int part = 0; object && part < object->GetNumMaterial(); ++part) {
        add(TrackId::kDiffuse, TrackId::kPower, part);
        add(TrackId::kCutOut, TrackId::kTexturePath, part);
        add(TrackId::kGreyProgress, TrackId::kGreyRatioY, part);
      }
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
