// The tracks of one part of an object: its material's colours, the texture transform, the
// cut-out and the grey transit filter over its picture.
#include "edit/track_ops.h"

namespace mirq_tool {
namespace {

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

// Offset and scale in 2D, rotation in degrees: one key list, as an object's path.
Ops TextureOps(CMaterialInf* m) {
  Ops ops;
  ops.keys = [=](std::vector<int>& frames) { return m->CheckUpPathFrame(frames); };
  ops.get = [=](TrackValue& value, int frame) {
    D3DXVECTOR2 offset{}, scale{};
    _D3DVECTOR degrees{};
    const long status = m->GetPosition(offset, frame) | m->GetScale(scale, frame) | m->GetRotate(degrees, frame);
    value = {offset.x, offset.y, scale.x, scale.y, degrees.x, degrees.y, degrees.z};
    return status;
  };
  ops.set = [=](const TrackValue& value, int frame) {
    return m->SetMove({value[0], value[1]}, frame) | m->SetScale({value[2], value[3]}, frame) |
           m->SetRotate(Vector(value, 4), frame);
  };
  ops.create = [=](int frame) { return m->CreatePathFrame(frame) >= 0 ? S_OK : E_FAIL; };
  ops.remove = [=](int frame) { return m->DeletePathFrame(frame); };
  ops.removeAll = [=] { return m->DeleteAllPathFrame(); };
  return ops;
}

// Percent cut from the top, bottom, left and right.
Ops CutOutOps(CObjectInf* o, int part) {
  Ops ops;
  ops.keys = [=](std::vector<int>& frames) { return o->CheckUpCutOutFrame(part, frames); };
  ops.get = [=](TrackValue& value, int frame) {
    D3DXVECTOR4 cut{};
    const long status = o->GetCutOutFramePath(cut, part, frame);
    value = {cut.x, cut.y, cut.z, cut.w};
    return status;
  };
  ops.set = [=](const TrackValue& value, int frame) {
    // Each edge pins the other three where they are, so after four calls all four are keyed.
    return o->SetTopCutOutFramePath(value[0], part, frame) | o->SetBottomCutOutFramePath(value[1], part, frame) |
           o->SetLeftCutOutFramePath(value[2], part, frame) | o->SetRightCutOutFramePath(value[3], part, frame);
  };
  ops.create = [=](int) { return o->CreateCutOutFramePath(part); };
  ops.remove = [=](int frame) { return o->DeleteCutOutFrame(part, frame); };
  ops.removeAll = [=] { return o->DeleteCutOutFramePath(part); };
  return ops;
}

Ops GreyOps(CGreyTransitShapeFxInf* g, TrackId id) {
  using G = CGreyTransitShapeFxInf;
  switch (id) {
    case TrackId::kGreyProgress:
      return FxFamily(g, &G::CheckUpGreyTransitProgressFrame, &G::GetGreyTransitProgress, &G::SetGreyTransitProgress,
                      &G::CreateGreyTransitProgressPath, &G::DeleteGreyTransitProgressFrame,
                      &G::DeleteGreyTransitProgressPath);
    case TrackId::kGreyGentle:
      return FxFamily(g, &G::CheckUpGreyGentleFrame, &G::GetGreyGentle, &G::SetGreyGentle, &G::CreateGreyGentlePath,
                      &G::DeleteGreyGentleFrame, &G::DeleteGreyGentlePath);
    case TrackId::kGreyEdge:
      return FxFamily(g, &G::CheckUpGreyEdgeFrame, &G::GetGreyEdge, &G::SetGreyEdge, &G::CreateGreyEdgePath,
                      &G::DeleteGreyEdgeFrame, &G::DeleteGreyEdgePath);
    case TrackId::kGreyEdgeColour:
      return FxFamily(g, &G::CheckUpGreyEdgeColorFrame, &G::GetGreyEdgeColorFrame, &G::SetGreyEdgeColorFrame,
                      &G::CreateGreyEdgeColorFramePath, &G::DeleteGreyEdgeColorFrame,
                      &G::DeleteGreyEdgeColorFramePath);
    case TrackId::kGreyCentreX:
      return FxFamily(g, &G::CheckUpGreyCentreXFrame, &G::GetGreyCentreX, &G::SetGreyCentreX, &G::CreateGreyCentreXPath,
                      &G::DeleteGreyCentreXFrame, &G::DeleteGreyCentreXPath);
    case TrackId::kGreyCentreY:
      return FxFamily(g, &G::CheckUpGreyCentreYFrame, &G::GetGreyCentreY, &G::SetGreyCentreY, &G::CreateGreyCentreYPath,
                      &G::DeleteGreyCentreYFrame, &G::DeleteGreyCentreYPath);
    case TrackId::kGreyAngle:
      return FxFamily(g, &G::CheckUpGreyAngleFrame, &G::GetGreyAngle, &G::SetGreyAngle, &G::CreateGreyAnglePath,
                      &G::DeleteGreyAngleFrame, &G::DeleteGreyAnglePath);
    case TrackId::kGreyRatioX:
      return FxFamily(g, &G::CheckUpGreyRatioXFrame, &G::GetGreyRatioX, &G::SetGreyRatioX, &G::CreateGreyRatioXPath,
                      &G::DeleteGreyRatioXFrame, &G::DeleteGreyRatioXPath);
    case TrackId::kGreyRatioY:
      return FxFamily(g, &G::CheckUpGreyRatioYFrame, &G::GetGreyRatioY, &G::SetGreyRatioY, &G::CreateGreyRatioYPath,
                      &G::DeleteGreyRatioYFrame, &G::DeleteGreyRatioYPath);
    default: return {};
  }
}

}  // namespace

Ops PartOps(CObjectInf* object, int part, TrackId id) {
  CMaterialInf* material = object->GetMaterial(part);
  if (!material) return {};
  if (id == TrackId::kCutOut) return CutOutOps(object, part);
  if (id == TrackId::kTexturePath) return TextureOps(material);
  if (FxOf(id) == FX_GREY_TRANSIT) {
    CGreyTransitShapeFxInf* grey = GreyTransitOf(material);
    return grey ? GreyOps(grey, id) : Ops{};
  }
  return MaterialOps(material, id);
}

}  // namespace mirq_tool
