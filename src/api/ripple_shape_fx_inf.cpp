#include "mirq/CRippleShapeFxInf.h"

#include "api/api_guard.h"
#include "api/frame_members.h"
#include "fx/ripple_shape_fx.h"
#include "platform/project_state.h"

CRippleShapeFxInf::CRippleShapeFxInf(CRippleShapeFxCore* core) : CBaseFxInf(core->type()), core_(core) {}

long CRippleShapeFxInf::SetRipplePLANE(PLANE_TYPE plane) try {
  mirq::MarkProjectChanged();
  core_->plane = plane;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)
PLANE_TYPE CRippleShapeFxInf::GetRipplePLANE() try { return core_->plane; } MIRQ_API_CATCH(PLANE_XY)

long CRippleShapeFxInf::SetRippleType(unsigned type) try {
  mirq::MarkProjectChanged();
  core_->rippleType = type;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)
unsigned CRippleShapeFxInf::GetRippleType() try { return core_->rippleType; } MIRQ_API_CATCH(0)

long CRippleShapeFxInf::SetProgressControl(int control) try {
  mirq::MarkProjectChanged();
  core_->progressControl = control;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)
int CRippleShapeFxInf::GetProgressControl() try { return core_->progressControl; } MIRQ_API_CATCH(0)

MIRQ_DEFINE_FX_FRAME_FAMILY(CRippleShapeFxInf, RippleHeight, float, mirq::EditMark::kEdits, core_->Height())
MIRQ_DEFINE_FX_FRAME_FAMILY(CRippleShapeFxInf, RippleCenterPos, D3DXVECTOR2, mirq::EditMark::kEdits, core_->Centre())
MIRQ_DEFINE_FX_FRAME_FAMILY(CRippleShapeFxInf, RippleFrequency, D3DXVECTOR2, mirq::EditMark::kEdits,
                            core_->Frequency())
MIRQ_DEFINE_FX_FRAME_FAMILY(CRippleShapeFxInf, RippleProgress, float, mirq::EditMark::kEdits, core_->Progress())
