#include "render/object_uniforms.h"

namespace mirq {

ObjectUniforms::ObjectUniforms(const gfx::Program& p)
    : world(p.Slot("g_mWorld")),
      worldViewProjection(p.Slot("g_mWorldViewProjection")),
      materialWorld(p.Slot("g_materialWorld")),
      renderFace(p.Slot("render_face")),
      alpha(p.Slot("mAlpha")),
      cutOut(p.Slot("g_CutOut")),
      ambient(p.Slot("g_MaterialAmbientColor")),
      diffuse(p.Slot("g_MaterialDiffuseColor")),
      specular(p.Slot("g_MaterialSpecularColor")),
      specularPower(p.Slot("SpecularPower")),
      useTexture(p.Slot("useTex")),
      progress(p.Slot("PSProgress")),
      cameraPosition(p.Slot("g_CameraPos")),
      lightCount(p.Slot("g_NumLights")),
      bones(p.Slot("Bones")),
      lightsType(p.Slot("g_LightsType")),
      lightsDirection(p.Slot("g_LightsDir")),
      lightsPosition(p.Slot("g_LightsPos")),
      lightsColor(p.Slot("g_LightsColor")),
      lightsBrightness(p.Slot("g_LightsBrightness")),
      lightsAttenuation(p.Slot("g_LightsAttenuation")),
      lightsConeAngle(p.Slot("g_LightsConeAngle")),
      lightsConeSoft(p.Slot("g_LightsConeSoft")),
      textureUnit(p.SamplerUnit("MeshTextureSampler")) {}

ObjectUniforms& ObjectUniformCache::For(const gfx::Program& program) {
  // Objects of one program mostly follow one another.
  if (&program == lastProgram_) return *last_;
  auto it = byProgram_.find(&program);
  if (it == byProgram_.end()) it = byProgram_.emplace(&program, ObjectUniforms(program)).first;
  lastProgram_ = &program;
  last_ = &it->second;
  return it->second;
}

}  // namespace mirq
