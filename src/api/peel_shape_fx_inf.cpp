#include "mirq/CPeelShapeFxInf.h"

#include "api/api_guard.h"
#include "api/frame_members.h"
#include "fx/peel_shape_fx.h"
#include "platform/project_state.h"

CPeelShapeFxInf::CPeelShapeFxInf(CPeelShapeFxCore* core) : CBaseFxInf(core->type()), core_(core) {}

long CPeelShapeFxInf::SetPeelPLANE(PLANE_TYPE plane) try {
  mirq::MarkProjectChanged();
  core_->SetPlane(plane);
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)
PLANE_TYPE CPeelShapeFxInf::GetPeelPLANE() try { return core_->plane(); } MIRQ_API_CATCH(PLANE_XY)

long CPeelShapeFxInf::SetPeelType(PEEL_TYPE type) try {
  mirq::MarkProjectChanged();
  core_->peelType = type;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)
PEEL_TYPE CPeelShapeFxInf::GetPeelType() try { return core_->peelType; } MIRQ_API_CATCH(PEEL_ROLL)

long CPeelShapeFxInf::SetStarHeight(float height) try {
  mirq::MarkProjectChanged();
  core_->startHeight = height;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)
float CPeelShapeFxInf::GetStarHeight() try { return core_->startHeight; } MIRQ_API_CATCH(0.0f)

long CPeelShapeFxInf::SetProgressControl(int control) try {
  mirq::MarkProjectChanged();
  core_->progressControl = control;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)
int CPeelShapeFxInf::GetProgressControl() try { return core_->progressControl; } MIRQ_API_CATCH(0)

MIRQ_DEFINE_FX_FRAME_FAMILY(CPeelShapeFxInf, PeelSpeed, float, mirq::EditMark::kEdits, core_->Speed())
MIRQ_DEFINE_FX_FRAME_FAMILY(CPeelShapeFxInf, PeelRadiue, float, mirq::EditMark::kEdits, core_->Radius())
MIRQ_DEFINE_FX_FRAME_FAMILY(CPeelShapeFxInf, PeelAngle, float, mirq::EditMark::kEdits, core_->Angle())
MIRQ_DEFINE_FX_FRAME_FAMILY(CPeelShapeFxInf, PeelProgress, float, mirq::EditMark::kEdits, core_->Progress())
