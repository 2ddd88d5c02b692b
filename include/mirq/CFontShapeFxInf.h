// CFontShapeFxInf: the three shape tracks of a font object's letters, the values that
// CObjectInf::SetFontObject(ext, dev, out) applies. Handed out by CObjectInf::GetShapeFxInf
// for the font effect that every font object carries; lives as long as its object (the effect
// cannot be removed). Dev is kept within -0.0049 .. 0.149 and Out within 0 .. 100.
//
// The tracks use the frame family of the scene classes: Create<X>Frame keys a static track.
// While any track is keyed the text follows them at every frame; a Set member makes the next
// frame push the values even when none is keyed.
#pragma once

#include "mirq/CBaseFxInf.h"
#include "mirq/MirqFrameFamily.h"

class CFontShapeFxCore;

class MIRQ_API CFontShapeFxInf : public CBaseFxInf {
 public:
  explicit CFontShapeFxInf(CFontShapeFxCore* core);
  CFontShapeFxInf(const CFontShapeFxInf&) = default;
  CFontShapeFxInf& operator=(const CFontShapeFxInf&) = default;

  MIRQ_FRAME_FAMILY(Dev, float);  // pushes the walls outward, in em
  MIRQ_FRAME_FAMILY(Ext, float);  // moves the walls' depth, in em
  MIRQ_FRAME_FAMILY(Out, float);  // moves the caps apart, in em

 private:
  CFontShapeFxCore* core_;
};
