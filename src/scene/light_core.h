// CLightCore: one light of an effect.
#pragma once

#include <memory>

#include "anim/frame_core.h"
#include "mirq/CLightInf.h"
#include "mirq/MirqTypes.h"
#include "scene/transform_core.h"

class CEffectCore;

class CLightCore : public CTransformCore {
 public:
  // Named in the engine's language; a directional light until a file or the host says otherwise.
  CLightCore();
  // The copy is named "light" whatever the language and is not picked.
  CLightCore(const CLightCore& other);
  CLightCore& operator=(const CLightCore&) = delete;
  ~CLightCore() override;

  CLightInf* inf() const { return inf_.get(); }

  const wchar_t* name() const { return name_; }
  void setName(const wchar_t* name);

  LIGHT_TYPE type = LIGHT_DIRECTIONAL;
  CFrameCore<_ColorDataParams> color{{255, 255, 255}};
  CFrameCore<float> brightness{100.0f};    // 0..100
  CFrameCore<float> attenuation{50.0f};    // 0..100
  CFrameCore<float> coneAngle{45.0f};      // degrees, 0..90
  CFrameCore<float> coneSoftness{50.0f};   // 0..128
  int pick = 0;

 private:
  wchar_t name_[MIRQ_MAX_PATH] = {};
  std::unique_ptr<CLightInf> inf_;
};
