// Drawing one object: its program's constants from the object, its materials and the lights,
// then one draw per part and face pass. The frame renderer stores the object's view-projection
// and camera position before the call.
#pragma once

#include <cstdint>

#include "gfx/program.h"
#include "render/frame_context.h"
#include "render/object_uniforms.h"
#include "scene/light_shading.h"

class CObjectCore;

namespace mirq {

// 0: no light or one directional light; 1: one point light; 2: one spot light; 3: several
// lights; 4: lighting off.
int LightingModeFor(const LightShaderValues& lights);

// The seven-element light arrays of the object shading, the directions made unit length.
void WriteLightArrays(gfx::Program& program, const ObjectUniforms& uniforms, const LightShaderValues& lights);

// The effect's lights for every object of a frame: as gathered, and as the light arrays take
// them, worked out once.
struct FrameLights {
  explicit FrameLights(const LightShaderValues& lights);
  LightShaderValues gathered;
  LightShaderValues written;  // directions at unit length; no lights: the one white light
  uint64_t serial;            // unique to these: the programs that hold them know it
};

// How strongly lighting shows at a progress: it fades in over the first tenth of the effect
// and out over the last, so the effect starts and ends on the plain pictures.
float FadeValue(float progress);

// The bone palette of a skinned object at skeletal time t (0..1), blended between the two
// bone frames around it. E_FAIL for an object that is not skinned.
long SetBoneMatrices(const CObjectCore& object, gfx::Program& program, gfx::UniformSlot bones, float t);

// E_FAIL when the object has no program; an empty or fully transparent object draws nothing.
long DrawObject(const FrameContext& frame, CObjectCore& object, const FrameLights& lights);

}  // namespace mirq
