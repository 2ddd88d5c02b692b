#include "gfx/uniform_table.h"

#include <algorithm>
#include <cstring>

#include "gfx/gl_api.h"

namespace mirq::gfx {
namespace {

struct TypeInfo {
  GLenum type;
  int components;  // floats or ints per element; columns * rows for matrices
};

constexpr TypeInfo kFloatTypes[] = {{GL_FLOAT, 1}, {GL_FLOAT_VEC2, 2}, {GL_FLOAT_VEC3, 3}, {GL_FLOAT_VEC4, 4}};
constexpr TypeInfo kIntTypes[] = {{GL_INT, 1},       {GL_INT_VEC2, 2},  {GL_INT_VEC3, 3},  {GL_INT_VEC4, 4},
                                  {GL_BOOL, 1},      {GL_BOOL_VEC2, 2}, {GL_BOOL_VEC3, 3}, {GL_BOOL_VEC4, 4}};
constexpr TypeInfo kMatrixTypes[] = {{GL_FLOAT_MAT2, 4},   {GL_FLOAT_MAT3, 9},   {GL_FLOAT_MAT4, 16},
                                     {GL_FLOAT_MAT2x3, 6}, {GL_FLOAT_MAT2x4, 8}, {GL_FLOAT_MAT3x2, 6},
                                     {GL_FLOAT_MAT3x4, 12}, {GL_FLOAT_MAT4x2, 8}, {GL_FLOAT_MAT4x3, 12}};
constexpr GLenum kSamplerTypes[] = {GL_SAMPLER_2D, GL_SAMPLER_CUBE, GL_SAMPLER_3D, GL_SAMPLER_2D_SHADOW};

template <size_t N>
int ComponentsIn(const TypeInfo (&table)[N], GLenum type) {
  for (const TypeInfo& info : table)
    if (info.type == type) return info.components;
  return 0;
}

}  // namespace

void UniformTable::Load(unsigned program) {
  GLint count = 0, longest = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
  std::string name(static_cast<size_t>(std::max(longest, 1)), '\0');
  int nextUnit = 0;
  GLint previous = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
  glUseProgram(program);
  for (GLint i = 0; i < count; ++i) {
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, static_cast<GLuint>(i), longest, &length, &size, &type, name.data());
    std::string key(name.data(), static_cast<size_t>(length));
    const int location = glGetUniformLocation(program, key.c_str());
    if (location < 0) continue;  // in a uniform block: not written by name
    if (key.size() > 3 && key.ends_with("[0]")) key.resize(key.size() - 3);
    Uniform u;
    u.location = location;
    u.glType = type;
    u.arraySize = size;
    const int components =
        ComponentsIn(kFloatTypes, type) + ComponentsIn(kIntTypes, type) + ComponentsIn(kMatrixTypes, type);
    if (std::find(std::begin(kSamplerTypes), std::end(kSamplerTypes), type) != std::end(kSamplerTypes)) {
      u.samplerUnit = nextUnit;
      for (int e = 0; e < size; ++e) glUniform1i(location + e, nextUnit++);
    }
    u.offset = values_.size();
    u.bytes = static_cast<size_t>(components) * 4 * static_cast<size_t>(size);
    values_.resize(values_.size() + u.bytes);
    byName_.emplace(std::move(key), uniforms_.size());
    uniforms_.push_back(u);
  }
  glUseProgram(static_cast<GLuint>(previous));
}

const UniformTable::Uniform* UniformTable::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &uniforms_[it->second];
}

int UniformTable::IndexOf(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? -1 : static_cast<int>(it->second);
}

bool UniformTable::Write(std::string_view name, const void* data, size_t bytes) {
  return Write(IndexOf(name), data, bytes);
}

bool UniformTable::Write(int index, const void* data, size_t bytes) {
  if (index < 0 || static_cast<size_t>(index) >= uniforms_.size() || !data) return false;
  Uniform& u = uniforms_[static_cast<size_t>(index)];
  if (u.bytes == 0) return false;  // samplers and types GLSL writes only through other means
  // Objects sharing a program mostly write what is there already: that goes up no more.
  const size_t n = std::min(bytes, u.bytes);
  if (std::memcmp(values_.data() + u.offset, data, n) == 0) return true;
  std::memcpy(values_.data() + u.offset, data, n);
  u.dirty = true;
  dirty_ = true;
  return true;
}

int UniformTable::SamplerUnit(std::string_view name) const {
  const Uniform* u = Find(name);
  return u ? u->samplerUnit : -1;
}

void UniformTable::Upload() {
  if (!dirty_) return;
  for (Uniform& u : uniforms_) {
    if (!u.dirty) continue;
    Send(u);
    u.dirty = false;
  }
  dirty_ = false;
}

// Matrices arrive as Direct3D row-major data and go up transposed: GLSL then computes
// `v * M` exactly as HLSL's `mul(v, M)` did.
void UniformTable::Send(const Uniform& u) {
  const auto* f = reinterpret_cast<const GLfloat*>(values_.data() + u.offset);
  const auto* i = reinterpret_cast<const GLint*>(values_.data() + u.offset);
  const GLint at = u.location;
  const GLsizei n = u.arraySize;
  switch (u.glType) {
    case GL_FLOAT: glUniform1fv(at, n, f); break;
    case GL_FLOAT_VEC2: glUniform2fv(at, n, f); break;
    case GL_FLOAT_VEC3: glUniform3fv(at, n, f); break;
    case GL_FLOAT_VEC4: glUniform4fv(at, n, f); break;
    case GL_INT: case GL_BOOL: glUniform1iv(at, n, i); break;
    case GL_INT_VEC2: case GL_BOOL_VEC2: glUniform2iv(at, n, i); break;
    case GL_INT_VEC3: case GL_BOOL_VEC3: glUniform3iv(at, n, i); break;
    case GL_INT_VEC4: case GL_BOOL_VEC4: glUniform4iv(at, n, i); break;
    case GL_FLOAT_MAT2: glUniformMatrix2fv(at, n, GL_TRUE, f); break;
    case GL_FLOAT_MAT3: glUniformMatrix3fv(at, n, GL_TRUE, f); break;
    case GL_FLOAT_MAT4: glUniformMatrix4fv(at, n, GL_TRUE, f); break;
    case GL_FLOAT_MAT2x3: glUniformMatrix2x3fv(at, n, GL_TRUE, f); break;
    case GL_FLOAT_MAT2x4: glUniformMatrix2x4fv(at, n, GL_TRUE, f); break;
    case GL_FLOAT_MAT3x2: glUniformMatrix3x2fv(at, n, GL_TRUE, f); break;
    case GL_FLOAT_MAT3x4: glUniformMatrix3x4fv(at, n, GL_TRUE, f); break;
    case GL_FLOAT_MAT4x2: glUniformMatrix4x2fv(at, n, GL_TRUE, f); break;
    case GL_FLOAT_MAT4x3: glUniformMatrix4x3fv(at, n, GL_TRUE, f); break;
    default: break;
  }
}

}  // namespace mirq::gfx
