// CCameraCore: the effect camera.
#pragma once

#include <memory>

#include "mirq/CCameraInf.h"
#include "scene/transform_core.h"

class CEffectCore;

class CCameraCore : public CTransformCore {
 public:
  explicit CCameraCore(CEffectCore* effect);
  CCameraCore(const CCameraCore&) = delete;
  CCameraCore& operator=(const CCameraCore&) = delete;
  ~CCameraCore() override;

  CCameraInf* inf() const { return inf_.get(); }

  int selected = 0;

 private:
  std::unique_ptr<CCameraInf> inf_;
};
