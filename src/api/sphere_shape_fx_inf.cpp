#include "mirq/CSphereShapeFxInf.h"

#include "api/api_guard.h"
#include "api/frame_members.h"
#include "fx/sphere_shape_fx.h"
#include "platform/project_state.h"

CSphereShapeFxInf::CSphereShapeFxInf(CSphereShapeFxCore* core) : CBaseFxInf(core->type()), core_(core) {}

long CSphereShapeFxInf::SetProgressControl(int control) try {
  mirq::MarkProjectChanged();
  core_->progressControl = control;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)
int CSphereShapeFxInf::GetProgressControl() try { return core_->progressControl; } MIRQ_API_CATCH(0)

MIRQ_DEFINE_FX_FRAME_FAMILY(CSphereShapeFxInf, SphereProgress, float, mirq::EditMark::kEdits, core_->Progress())
