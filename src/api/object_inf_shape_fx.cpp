#include "api/api_guard.h"
#include "mirq/CObjectInf.h"
#include "platform/project_state.h"
#include "scene/object_core.h"

long CObjectInf::AddShapeFx(FX_TYPE type) try {
  mirq::MarkProjectChanged();
  return core_->AddShapeFx(type);
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::DeleteShapeFx(FX_TYPE type) try {
  mirq::MarkProjectChanged();
  return core_->DeleteShapeFx(type);
} MIRQ_API_CATCH(E_FAIL)

int CObjectInf::GetShapeFxNum() try { return static_cast<int>(core_->ShapeFxCount()); } MIRQ_API_CATCH({})

CBaseFxInf* CObjectInf::GetShapeFxInf(unsigned int i) try {
  CBaseFxCore* fx = core_->ShapeFx(i);
  return fx ? fx->GetFxInf() : nullptr;
} MIRQ_API_CATCH({})
