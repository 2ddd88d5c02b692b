// CLightInf: the host's handle to one light of an effect. The effect owns both.
#pragma once

#include "mirq/MirqTypes.h"

class CLightCore;

class MIRQ_API CLightInf {
 public:
  explicit CLightInf(CLightCore* core);
  CLightInf& operator=(const CLightInf& other);
  CLightInf(const CLightInf&) = delete;

  LIGHT_TYPE GetLightType();
  long SetLightType(LIGHT_TYPE type);
  const wchar_t* GetLightName();
  long SetLightName(const wchar_t* name);
  long SetPickOn(int pick);
  CLightInf* Copy();  // appends a copy of this light to its effect

  CLightCore* core() const { return core_; }

 private:
  CLightCore* core_;
};
