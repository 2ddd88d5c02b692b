// The uniforms of object shading, looked up once per program so that drawing an object writes
// its constants without looking names up.
#pragma once

#include <unordered_map>

#include "gfx/program.h"

namespace mirq {

struct ObjectUniforms {
  explicit ObjectUniforms(const gfx::Program& program);

  gfx::UniformSlot world, worldViewProjection, materialWorld, renderFace, alpha, cutOut;
  gfx::UniformSlot ambient, diffuse, specular, specularPower, useTexture;
  gfx::UniformSlot progress, cameraPosition, lightCount, bones;
  gfx::UniformSlot lightsType, lightsDirection, lightsPosition, lightsColor, lightsBrightness, lightsAttenuation,
      lightsConeAngle, lightsConeSoft;
  int textureUnit;  // of the mesh texture sampler, -1 without one
};

// One ObjectUniforms per program, made on first use. Keyed by address: it must not outlive
// the programs it has seen (the shared resources keep it beside the fragment library).
class ObjectUniformCache {
 public:
  const ObjectUniforms& For(const gfx::Program& program);

 private:
  std::unordered_map<const gfx::Program*, ObjectUniforms> byProgram_;
};

}  // namespace mirq
