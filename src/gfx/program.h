// Program: a linked vertex + pixel GLSL program and its uniforms, written by name.
//
// Uniform writes follow the Direct3D constant-table rules the scene code relies on:
//  - a name the program lacks (or that GLSL optimised away) is ignored: the write returns
//    false and nothing is reported;
//  - values are kept on the CPU and reach GL when the program next draws, so writes may come
//    before the program is made current, and several objects can share one program;
//  - matrices are the row-vector D3DX matrices. They are uploaded so that GLSL `v * M`
//    computes what HLSL `mul(v, M)` did: write `pos * g_mWorldViewProjection` in GLSL.
//    A D3DX R x C matrix lands in a GLSL matCxR (a float3x4 in a mat4x3).
//  - bool uniforms take a 32-bit int (Direct3D's BOOL).
// Compile and link failures go to the user-message sink with the numbered source and the
// GL info log; Create then returns null. Needs the device's context current while it lives.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "gfx/gl_object.h"
#include "gfx/uniform_table.h"
#include "mirq/MirqMath.h"

namespace mirq::gfx {

struct ProgramDesc {
  std::string_view vertexSource;
  std::string_view pixelSource;
  std::string_view label;  // names the program in failure messages
};

// A uniform of one program looked up once (Program::Slot); writes through it skip the name.
// The default slot names no uniform: writes through it are ignored.
struct UniformSlot {
  int index = -1;
};

class Program {
 public:
  static std::unique_ptr<Program> Create(const ProgramDesc& desc);

  // Raw bytes, as much of them as the uniform holds (whole arrays included).
  bool SetValue(std::string_view name, const void* data, size_t bytes) { return uniforms_.Write(name, data, bytes); }
  bool SetFloat(std::string_view name, float value) { return SetValue(name, &value, sizeof value); }
  bool SetInt(std::string_view name, int value) { return SetValue(name, &value, sizeof value); }
  bool SetBool(std::string_view name, bool value) { return SetInt(name, value ? 1 : 0); }
  bool SetVector(std::string_view name, const D3DXVECTOR4& v) { return SetValue(name, &v, sizeof v); }
  bool SetVector(std::string_view name, const D3DXVECTOR3& v) { return SetValue(name, &v, sizeof(float) * 3); }
  bool SetMatrix(std::string_view name, const D3DXMATRIX& m) { return SetValue(name, &m, sizeof m); }

  UniformSlot Slot(std::string_view name) const { return {uniforms_.IndexOf(name)}; }
  bool SetValue(UniformSlot slot, const void* data, size_t bytes) { return uniforms_.Write(slot.index, data, bytes); }
  bool SetFloat(UniformSlot slot, float value) { return uniforms_.WriteSized<sizeof value>(slot.index, &value); }
  bool SetInt(UniformSlot slot, int value) { return uniforms_.WriteSized<sizeof value>(slot.index, &value); }
  bool SetBool(UniformSlot slot, bool value) { return SetInt(slot, value ? 1 : 0); }
  bool SetVector(UniformSlot slot, const D3DXVECTOR4& v) { return uniforms_.WriteSized<sizeof v>(slot.index, &v); }
  bool SetVector(UniformSlot slot, const D3DXVECTOR3& v) { return uniforms_.WriteSized<sizeof(float) * 3>(slot.index, &v); }
  bool SetMatrix(UniformSlot slot, const D3DXMATRIX& m) { return uniforms_.WriteSized<sizeof m>(slot.index, &m); }

  bool HasUniform(std::string_view name) const { return uniforms_.Has(name); }
  // The texture unit a sampler uniform reads, -1 when the program has none of that name.
  int SamplerUnit(std::string_view name) const { return uniforms_.SamplerUnit(name); }

  unsigned glName() const { return object_.name(); }
  // Sends pending uniform values; the device calls it with this program current.
  void Upload() { uniforms_.Upload(); }

 private:
  explicit Program(GlObject object) : object_(std::move(object)) {}
  GlObject object_;
  UniformTable uniforms_;
};

}  // namespace mirq::gfx
