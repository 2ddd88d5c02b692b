// CPeelShapeFxInf: a sheet rolled up along a line that sweeps across it. Handed out by
// CObjectInf::GetShapeFxInf for a peel; lives as long as the peel.
#pragma once

#include "mirq/CBaseFxInf.h"
#include "mirq/MirqFrameFamily.h"

class CPeelShapeFxCore;

class MIRQ_API CPeelShapeFxInf : public CBaseFxInf {
 public:
  explicit CPeelShapeFxInf(CPeelShapeFxCore* core);
  CPeelShapeFxInf(const CPeelShapeFxInf&) = default;
  CPeelShapeFxInf& operator=(const CPeelShapeFxInf&) = default;

  // The plane of the sheet; a new plane relinks the object at its next draw.
  long SetPeelPLANE(PLANE_TYPE plane);
  PLANE_TYPE GetPeelPLANE();
  long SetPeelType(PEEL_TYPE type);
  PEEL_TYPE GetPeelType();
  // Where the peel line starts, along the sheet's up axis.
  long SetStarHeight(float height);
  float GetStarHeight();
  // 0: the line moves with the effect; other: with the progress track, in percent.
  long SetProgressControl(int control);
  int GetProgressControl();

  MIRQ_FX_FRAME_FAMILY(PeelSpeed, float);     // distance per unit of progress
  MIRQ_FX_FRAME_FAMILY(PeelRadiue, float);    // cylinder radius; negative rolls the other way
  MIRQ_FX_FRAME_FAMILY(PeelAngle, float);     // turn of the line in the plane, radians
  MIRQ_FX_FRAME_FAMILY(PeelProgress, float);  // percent, 0..100

 private:
  CPeelShapeFxCore* core_;
};
