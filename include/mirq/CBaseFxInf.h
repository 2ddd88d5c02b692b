// CBaseFxInf: the host's handle to one effect attached to an object or a media. The effect
// owns it and deletes it when it is removed or its owner ends; the host never deletes it.
// Each effect with settings of its own hands out a class derived from this one.
#pragma once

#include "mirq/MirqFxTypes.h"
#include "mirq/MirqTypes.h"

class MIRQ_API CBaseFxInf {
 public:
  CBaseFxInf() = default;
  explicit CBaseFxInf(FX_TYPE type) : type_(type) {}
  CBaseFxInf(const CBaseFxInf&) = default;
  CBaseFxInf& operator=(const CBaseFxInf&) = default;
  virtual ~CBaseFxInf();

  FX_TYPE GetType();

 private:
  FX_TYPE type_ = FX_NONE;
};
