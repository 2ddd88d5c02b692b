// CRippleShapeFxInf: rings of waves running across an object lying in its XY plane. Handed
// out by CObjectInf::GetShapeFxInf for a ripple; lives as long as the ripple.
#pragma once

#include "mirq/CBaseFxInf.h"
#include "mirq/MirqFrameFamily.h"
#include "mirq/MirqMath.h"

class CRippleShapeFxCore;

class MIRQ_API CRippleShapeFxInf : public CBaseFxInf {
 public:
  explicit CRippleShapeFxInf(CRippleShapeFxCore* core);
  CRippleShapeFxInf(const CRippleShapeFxInf&) = default;
  CRippleShapeFxInf& operator=(const CRippleShapeFxInf&) = default;

  // Kept and saved; every ripple is drawn in the XY plane.
  long SetRipplePLANE(PLANE_TYPE plane);
  PLANE_TYPE GetRipplePLANE();
  long SetRippleType(unsigned type);
  unsigned GetRippleType();
  // 0: the waves travel one period over the effect; other: the progress track says how far.
  long SetProgressControl(int control);
  int GetProgressControl();

  MIRQ_FX_FRAME_FAMILY(RippleHeight, float);          // amplitude, -1..1
  MIRQ_FX_FRAME_FAMILY(RippleCenterPos, D3DXVECTOR2);  // centre of the rings
  MIRQ_FX_FRAME_FAMILY(RippleFrequency, D3DXVECTOR2);  // radians per unit along x and y
  MIRQ_FX_FRAME_FAMILY(RippleProgress, float);         // periods, 0..100

 private:
  CRippleShapeFxCore* core_;
};
