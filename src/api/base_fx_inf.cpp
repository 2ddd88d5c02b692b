#include "mirq/CBaseFxInf.h"

#include "api/api_guard.h"

CBaseFxInf::~CBaseFxInf() = default;

FX_TYPE CBaseFxInf::GetType() try { return type_; } MIRQ_API_CATCH(FX_NONE)
