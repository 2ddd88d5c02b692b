#include "render/object_drawing.h"

#include <array>
#include <atomic>
#include <cmath>

#include "render/part_material.h"
#include "scene/effect_core.h"
#include "scene/material_core.h"
#include "scene/mesh_buffers.h"
#include "scene/mesh_data.h"
#include "scene/object_core.h"

namespace mirq {
namespace {

constexpr int kPaletteBones = 60;
constexpr int kModeSeveralLights = 3;
constexpr int kModeLightingOff = 4;

// The shaders take the directions at unit length, so that no pixel works that out again.
LightShaderValues WithUnitDirections(const LightShaderValues& lights) {
  LightShaderValues unit = lights;
  for (size_t i = 0; i < unit.direction.size(); ++i) D3DXVec3Normalize(&unit.direction[i], &lights.direction[i]);
  return unit;
}

// No lights with lighting on: one white light from above and in front.
LightShaderValues WithWhiteLight(const LightShaderValues& lights) {
  LightShaderValues white = lights;
  white.color[0] = D3DXVECTOR4(1, 1, 1, 1);
  white.direction[0] = D3DXVECTOR3(0, 1, -1);
  return WithUnitDirections(white);
}

// The light arrays as given: directions already at unit length.
void WriteUnitLightArrays(gfx::Program& program, const ObjectUniforms& u, const LightShaderValues& lights) {
  program.SetValue(u.lightsType, lights.type.data(), sizeof lights.type);
  program.SetValue(u.lightsDirection, lights.direction.data(), sizeof lights.direction);
  program.SetValue(u.lightsPosition, lights.position.data(), sizeof lights.position);
  program.SetValue(u.lightsColor, lights.color.data(), sizeof lights.color);
  program.SetValue(u.lightsBrightness, lights.brightness.data(), sizeof lights.brightness);
  program.SetValue(u.lightsAttenuation, lights.attenuation.data(), sizeof lights.attenuation);
  program.SetValue(u.lightsConeAngle, lights.coneAngle.data(), sizeof lights.coneAngle);
  program.SetValue(u.lightsConeSoft, lights.coneSoft.data(), sizeof lights.coneSoft);
}

// Every object of a frame writes the same lights: a program takes them once a frame.
void WriteLights(gfx::Program& program, ObjectUniforms& u, const FrameLights& lights) {
  if (u.lightsWritten == lights.serial) return;
  u.lightsWritten = lights.serial;
  if (lights.gathered.count == 0) {
    // The white light takes the place of the first: only colours and directions are written.
    program.SetValue(u.lightsColor, lights.written.color.data(), sizeof lights.written.color);
    program.SetValue(u.lightsDirection, lights.written.direction.data(), sizeof lights.written.direction);
    return;
  }
  WriteUnitLightArrays(program, u, lights.written);
}

uint64_t NextFrameLightsSerial() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

ObjectPixelOptions PixelOptionsFor(int mode, const LightShaderValues& lights, bool specular) {
  ObjectPixelOptions options;
  if (mode == kModeLightingOff) return options;
  options.specular = specular;
  if (mode == kModeSeveralLights) {
    options.lightCount = lights.count;
    options.lightKinds = lights.type;
  }
  return options;
}

void DrawPart(const FrameContext& frame, const CObjectCore& object, int part) {
  const CMeshData* mesh = object.mesh();
  gfx::DrawDesc draw{.layout = object.isSkinned() ? &SkinVertexLayout() : &MeshVertexLayout()};
  if (object.kind() == CObjectCore::kTextKind) {
    const MeshPart& stored = object.StoredParts()[static_cast<size_t>(part)];
    draw.vertexData = stored.plain.data();
    draw.vertexDataBytes = stored.plain.size() * sizeof(MeshVertex);
    draw.count = static_cast<uint32_t>(stored.plain.size());
  } else {
    if (!mesh || part >= mesh->partCount() || !SetPartBuffers(mesh->parts[static_cast<size_t>(part)], draw)) return;
  }
  if (draw.count > 0) frame.device.Draw(draw);
}

// Front faces, back faces, or both, the back ones with their normals turned round.
void DrawFaces(const FrameContext& frame, const CObjectCore& object, RENDER_FACE face, int part, gfx::Program& program,
               const ObjectUniforms& u) {
  struct Pass {
    gfx::CullMode cull;
    int sign;
  };
  static constexpr Pass kFront{gfx::CullMode::CounterClockwise, 1}, kBack{gfx::CullMode::Clockwise, -1};
  std::array<Pass, 2> passes{kFront, kBack};
  size_t first = 0, count = 1;
  if (face == RENDER_BOTH) count = 2;
  else if (face == RENDER_BACK) first = 1;
  for (size_t i = first; i < first + count; ++i) {
    frame.device.SetCull(passes[i].cull);
    program.SetInt(u.renderFace, passes[i].sign);
    DrawPart(frame, object, part);
  }
}

}  // namespace

FrameLights::FrameLights(const LightShaderValues& lights)
    : gathered(lights),
      written(lights.count == 0 ? WithWhiteLight(lights) : WithUnitDirections(lights)),
      serial(NextFrameLightsSerial()) {}

void WriteLightArrays(gfx::Program& program, const ObjectUniforms& u, const LightShaderValues& lights) {
  WriteUnitLightArrays(program, u, WithUnitDirections(lights));
}

int LightingModeFor(const LightShaderValues& lights) {
  if (lights.count < 0) return kModeLightingOff;
  if (lights.count == 0) return 0;
  if (lights.count >= 2) return kModeSeveralLights;
  return lights.type[0] == 1 ? 0 : lights.type[0] == 2 ? 1 : 2;
}

float FadeValue(float p) {
  if (p < 0.1f) return p / 0.1f;
  if (p > 0.9f) return 1.0f - (p - 0.9f) / 0.1f;
  return 1.0f;
}

long SetBoneMatrices(const CObjectCore& object, gfx::Program& program, gfx::UniformSlot bones, float t) {
  const CMeshData* mesh = object.mesh();
  if (!object.isSkinned() || !mesh) return E_FAIL;
  std::array<D3DXVECTOR4, 3 * kPaletteBones> palette{};
  const auto& frames = mesh->boneFrames;
  if (!frames.empty()) {
    float x = t * 100.0f;
    int frame = std::isfinite(x) ? static_cast<int>(x) : 0;
    float w = x - static_cast<float>(frame);
    // A mesh with fewer frames holds its last one.
    const int last = static_cast<int>(frames.size()) - 1;
    if (frame >= last) {
      frame = last;
      w = 0;
    }
    if (frame < 0) {
      frame = 0;
      w = 0;
    }
    const auto& now = frames[static_cast<size_t>(frame)];
    const auto& next = frames[static_cast<size_t>(frame) + (w != 0 ? 1 : 0)];
    for (size_t j = 0; j < now.size() && j < kPaletteBones; ++j) {
      D3DXMATRIX m = now[j].matrix;
      if (w != 0 && j < next.size())
        for (int r = 0; r < 4; ++r)
          for (int c = 0; c < 4; ++c) m.m[r][c] = (1 - w) * m.m[r][c] + w * next[j].matrix.m[r][c];
      for (int c = 0; c < 3; ++c) palette[3 * j + static_cast<size_t>(c)] = D3DXVECTOR4(m.m[0][c], m.m[1][c], m.m[2][c], m.m[3][c]);
    }
  }
  program.SetValue(bones, palette.data(), sizeof palette);
  return S_OK;
}

long DrawObject(const FrameContext& frame, CObjectCore& object, const FrameLights& effectLights) {
  if (object.isNull() || object.currentAlpha() <= 0) return S_OK;
  if (!object.program()) return E_FAIL;

  static const LightShaderValues lightsOff = [] {
    LightShaderValues off;
    off.count = -1;
    return off;
  }();
  const LightShaderValues& lights = object.lightState == 0 ? lightsOff : effectLights.gathered;
  const int mode = LightingModeFor(lights);
  const ObjectPixelOptions options = PixelOptionsFor(mode, lights, UpdatePartColours(frame, object));
  if (mode != object.lightingMode || options != object.pixelOptions) {
    object.lightingMode = mode;
    object.pixelOptions = options;
    if (object.RelinkShaders() != S_OK) return E_FAIL;
  }
  // Shape effects may relink (the peel on a new plane): the program is taken after them.
  object.SetShapeFxParams(frame.progress);
  if (!object.program()) return E_FAIL;
  gfx::Program& program = *object.program();
  ObjectUniforms& u = frame.shared.objectUniforms().For(program);
  frame.device.SetProgram(&program);

  program.SetMatrix(u.world, object.WorldMatrix());
  program.SetMatrix(u.worldViewProjection, object.WorldMatrix() * object.viewProjection);
  if (lights.count != -1) WriteLights(program, u, effectLights);
  if (mode != kModeLightingOff) {
    program.SetFloat(u.progress, FadeValue(frame.progress));
    program.SetVector(u.cameraPosition, object.cameraPosition);
    program.SetInt(u.lightCount, lights.count);
  }
  if (object.isSkinned()) {
    float t = frame.progress;
    if (object.animControl == 1) object.Animation().GetValue(frame.progress, t);
    SetBoneMatrices(object, program, u.bones, t);
  }
  for (int part = 0; part < object.materialCount(); ++part) {
    CMaterialCore* material = object.Material(part);
    if (!material) continue;
    WritePartMaterial(frame, object, *material, part, program, u);
    DrawFaces(frame, object, material->renderFace, part, program, u);
  }
  frame.device.SetCull(gfx::CullMode::CounterClockwise);
  return S_OK;
}

}  // namespace mirq
