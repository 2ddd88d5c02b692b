// The keyed parameters of an object's shape effects: ripple, peel, sphere and the font shape.
#include "edit/track_ops.h"

namespace mirq_tool {
namespace {

template <typename Fx>
Fx* Attached(CObjectInf* object, FX_TYPE type) {
  const int count = object->GetShapeFxNum();
  for (int i = 0; i < count; ++i) {
    CBaseFxInf* fx = object->GetShapeFxInf(static_cast<unsigned>(i));
    // The type says which class the engine handed out.
    if (fx && fx->GetType() == type) return static_cast<Fx*>(fx);
  }
  return nullptr;
}

Ops RippleOps(CRippleShapeFxInf* r, TrackId id) {
  using R = CRippleShapeFxInf;
  switch (id) {
    case TrackId::kRippleHeight:
      return FxFamily(r, &R::CheckUpRippleHeightFrame, &R::GetRippleHeight, &R::SetRippleHeight,
                      &R::CreateRippleHeightPath, &R::DeleteRippleHeightFrame, &R::DeleteRippleHeightPath);
    case TrackId::kRippleCentre:
      return FxFamily(r, &R::CheckUpRippleCenterPosFrame, &R::GetRippleCenterPos, &R::SetRippleCenterPos,
                      &R::CreateRippleCenterPosPath, &R::DeleteRippleCenterPosFrame, &R::DeleteRippleCenterPosPath);
    case TrackId::kRippleFrequency:
      return FxFamily(r, &R::CheckUpRippleFrequencyFrame, &R::GetRippleFrequency, &R::SetRippleFrequency,
                      &R::CreateRippleFrequencyPath, &R::DeleteRippleFrequencyFrame, &R::DeleteRippleFrequencyPath);
    case TrackId::kRippleProgress:
      return FxFamily(r, &R::CheckUpRippleProgressFrame, &R::GetRippleProgress, &R::SetRippleProgress,
                      &R::CreateRippleProgressPath, &R::DeleteRippleProgressFrame, &R::DeleteRippleProgressPath);
    default: return {};
  }
}

Ops PeelOps(CPeelShapeFxInf* p, TrackId id) {
  using P = CPeelShapeFxInf;
  switch (id) {
    case TrackId::kPeelSpeed:
      return FxFamily(p, &P::CheckUpPeelSpeedFrame, &P::GetPeelSpeed, &P::SetPeelSpeed, &P::CreatePeelSpeedPath,
                      &P::DeletePeelSpeedFrame, &P::DeletePeelSpeedPath);
    case TrackId::kPeelRadius:
      return FxFamily(p, &P::CheckUpPeelRadiueFrame, &P::GetPeelRadiue, &P::SetPeelRadiue, &P::CreatePeelRadiuePath,
                      &P::DeletePeelRadiueFrame, &P::DeletePeelRadiuePath);
    case TrackId::kPeelAngle:
      return FxFamily(p, &P::CheckUpPeelAngleFrame, &P::GetPeelAngle, &P::SetPeelAngle, &P::CreatePeelAnglePath,
                      &P::DeletePeelAngleFrame, &P::DeletePeelAnglePath);
    case TrackId::kPeelProgress:
      return FxFamily(p, &P::CheckUpPeelProgressFrame, &P::GetPeelProgress, &P::SetPeelProgress,
                      &P::CreatePeelProgressPath, &P::DeletePeelProgressFrame, &P::DeletePeelProgressPath);
    default: return {};
  }
}

Ops FontOps(CFontShapeFxInf* f, TrackId id) {
  using F = CFontShapeFxInf;
  switch (id) {
    case TrackId::kFontDev:
      return Family(f, &F::CheckUpDevFrame, &F::GetDev, &F::SetDev, &F::CreateDevFrame, &F::DeleteDevFrame,
                    &F::DeleteAllDevFrame);
    case TrackId::kFontExt:
      return Family(f, &F::CheckUpExtFrame, &F::GetExt, &F::SetExt, &F::CreateExtFrame, &F::DeleteExtFrame,
                    &F::DeleteAllExtFrame);
    case TrackId::kFontOut:
      return Family(f, &F::CheckUpOutFrame, &F::GetOut, &F::SetOut, &F::CreateOutFrame, &F::DeleteOutFrame,
                    &F::DeleteAllOutFrame);
    default: return {};
  }
}

}  // namespace

FX_TYPE FxOf(TrackId id) {
  switch (id) {
    case TrackId::kRippleHeight:
    case TrackId::kRippleCentre:
    case TrackId::kRippleFrequency:
    case TrackId::kRippleProgress: return FX_RIPPLE;
    case TrackId::kPeelSpeed:
    case TrackId::kPeelRadius:
    case TrackId::kPeelAngle:
    case TrackId::kPeelProgress: return FX_PEEL;
    case TrackId::kSphereProgress: return FX_SPHERE;
    case TrackId::kFontDev:
    case TrackId::kFontExt:
    case TrackId::kFontOut: return FX_FONT;
    case TrackId::kGreyProgress:
    case TrackId::kGreyGentle:
    case TrackId::kGreyEdge:
    case TrackId::kGreyEdgeColour:
    case TrackId::kGreyCentreX:
    case TrackId::kGreyCentreY:
    case TrackId::kGreyAngle:
    case TrackId::kGreyRatioX:
    case TrackId::kGreyRatioY: return FX_GREY_TRANSIT;
    default: return FX_NONE;
  }
}

Ops ShapeFxOps(CObjectInf* object, TrackId id) {
  switch (FxOf(id)) {
    case FX_RIPPLE:
      if (auto* ripple = Attached<CRippleShapeFxInf>(object, FX_RIPPLE)) return RippleOps(ripple, id);
      return {};
    case FX_PEEL:
      if (auto* peel = Attached<CPeelShapeFxInf>(object, FX_PEEL)) return PeelOps(peel, id);
      return {};
    case FX_SPHERE:
      if (auto* s = Attached<CSphereShapeFxInf>(object, FX_SPHERE)) {
        using S = CSphereShapeFxInf;
        return FxFamily(s, &S::CheckUpSphereProgressFrame, &S::GetSphereProgress, &S::SetSphereProgress,
                        &S::CreateSphereProgressPath, &S::DeleteSphereProgressFrame, &S::DeleteSphereProgressPath);
      }
      return {};
    case FX_FONT:
      if (auto* font = Attached<CFontShapeFxInf>(object, FX_FONT)) return FontOps(font, id);
      return {};
    default: return {};
  }
}

}  // namespace mirq_tool
