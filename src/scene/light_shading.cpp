#include "scene/light_shading.h"

#include <algorithm>
#include <cmath>

#include "scene/effect_core.h"
#include "scene/light_core.h"

namespace mirq {
namespace {

float ValueAt(const CFrameCore<float>& track, float progress) {
  float value = 0;
  track.GetValue(progress, value);
  return value;
}

}  // namespace

LightShaderValues GatherLightShaderValues(const CEffectCore& effect, float progress) {
  LightShaderValues values;
  if (effect.useLights == 0) {
    values.count = -1;
    return values;
  }
  const auto& lights = effect.lights();
  values.count = static_cast<int>(std::min<size_t>(lights.size(), kShaderLights));
  for (size_t i = 0; i < static_cast<size_t>(values.count); ++i) {
    const CLightCore& light = *lights[i];
    values.type[i] = static_cast<int32_t>(light.type) + 1;
    values.direction[i] = light.GetLightDirection(progress);
    _TransformDataParams path;
    light.Path().GetValue(progress, path);
    values.position[i] = path.position;
    _ColorDataParams color;
    light.color.GetValue(progress, color);
    values.color[i] = {static_cast<float>(color.red) / 255.0f, static_cast<float>(color.green) / 255.0f,
                       static_cast<float>(color.blue) / 255.0f, 1.0f};
    values.brightness[i] = ValueAt(light.brightness, progress) / 100.0f;
    values.attenuation[i] = ValueAt(light.attenuation, progress) / 100.0f;
    values.coneAngle[i] = std::cos(ValueAt(light.coneAngle, progress) * D3DX_PI / 180.0f);
    float soft = ValueAt(light.coneSoftness, progress);
    values.coneSoft[i] = soft < 1.0f ? 1.0f : soft / 10.0f;
  }
  return values;
}

}  // namespace mirq
