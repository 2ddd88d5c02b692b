// CCameraCore: the effect camera.
#pragma once

#include <memory>

#include "mirq/CCameraInf.h"

class CEffectCore;

class CCameraCore {
 public:
  explicit CCameraCore(CEffectCore* effect);
  CCameraCore(const CCameraCore&) = delete;
  CCameraCore& operator=(const CCameraCore&) = delete;
  ~CCameraCore();

  CCameraInf* inf() const { return inf_.get(); }
  CEffectCore* effect() const { return effect_; }

  int selected = 0;

 private:
  CEffectCore* effect_;
  std::unique_ptr<CCameraInf> inf_;
};
