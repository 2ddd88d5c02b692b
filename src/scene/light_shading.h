// What the object shaders learn about the lights of an effect at one moment: the seven-element
// light arrays of the pixel shaders, filled from the first seven lights in list order.
#pragma once

#include <array>
#include <cstdint>

#include "mirq/MirqMath.h"

class CEffectCore;

namespace mirq {

constexpr int kShaderLights = 7;

struct LightShaderValues {
  // Lights used: 0..7, or -1 when the effect's lights are switched off.
  int count = 0;
  // LIGHT_TYPE + 1 (1 directional, 2 point, 3 spot); -1 for a place without a light.
  std::array<int32_t, kShaderLights> type;
  std::array<D3DXVECTOR3, kShaderLights> direction;
  std::array<D3DXVECTOR3, kShaderLights> position;
  std::array<D3DXVECTOR4, kShaderLights> color;  // channels / 255, alpha 1
  std::array<float, kShaderLights> brightness{};   // / 100
  std::array<float, kShaderLights> attenuation{};  // / 100
  std::array<float, kShaderLights> coneAngle{};    // cosine of the cone angle
  std::array<float, kShaderLights> coneSoft{};     // the exponent of the cone's falloff

  LightShaderValues() { type.fill(-1); }
};

// The effect's lights evaluated at progress. Allocates nothing.
LightShaderValues GatherLightShaderValues(const CEffectCore& effect, float progress);

}  // namespace mirq
