// The uniforms of object shading, looked up once per program so that drawing an object writes
// its constants without looking names up.
#pragma once

#include <cstdint>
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
  // The frame lights (FrameLights::serial) the program's light arrays hold, 0 for none. Only
  // object drawing writes them through these uniforms.
  uint64_t lightsWritten = 0;
};

// One ObjectUniforms per program, made on first use. Keyed by address: it must not outlive
// the programs it has seen (the shared resources keep it beside the fragment library).
class ObjectUniformCache {
 public:
  ObjectUniforms& For(const gfx::Program& program);

 private:
  std::unordered_map<const gfx::Program*, ObjectUniforms> byProgram_;
  const gfx::Program* lastProgram_ = nullptr;
  ObjectUniforms* last_ = nullptr;  // stays valid: map nodes do not move
};

}  // namespace mirq
