// CSphereShapeFxInf: an object lying in its XY plane morphed onto a ball of radius 3. Handed
// out by CObjectInf::GetShapeFxInf for a sphere; lives as long as the sphere. The morph track
// is also the object's AnimProgress track.
#pragma once

#include "mirq/CBaseFxInf.h"
#include "mirq/MirqFrameFamily.h"

class CSphereShapeFxCore;

class MIRQ_API CSphereShapeFxInf : public CBaseFxInf {
 public:
  explicit CSphereShapeFxInf(CSphereShapeFxCore* core);
  CSphereShapeFxInf(const CSphereShapeFxInf&) = default;
  CSphereShapeFxInf& operator=(const CSphereShapeFxInf&) = default;

  // Kept and saved; the morph always follows the progress track.
  long SetProgressControl(int control);
  int GetProgressControl();

  // The morph amount: 0 the object's own shape, 1 the ball (stored as given, 0..100).
  MIRQ_FX_FRAME_FAMILY(SphereProgress, float);

 private:
  CSphereShapeFxCore* core_;
};
