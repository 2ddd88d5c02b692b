// Effect: named techniques, each a list of passes with their programs and render states,
// from one GLSL file in the shaders/ marker format. Used like a Direct3D effect:
//
//   effect->SetTechnique("RenderLine");
//   effect->SetMatrix("g_mWorldViewProjection", wvp);   // every pass program that has it
//   for (int p = 0, n = effect->Begin(); p < n; ++p) {
//     effect->BeginPass(p);   // pass states onto the device, its program and textures bound
//     device.Draw(...);
//   }
//   effect->End();            // the device's render state as it was before Begin
//
// Parameters are written to every program of the effect, so they survive technique changes;
// a name no program has is ignored. Every pass compiles when the effect is created.
// Needs the device alive and its context current while it lives.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/gfx_types.h"
#include "gfx/program.h"
#include "gfx/shader_source.h"

namespace mirq::gfx {

class Device;
class Texture;

class Effect {
 public:
  // Null after a message to the user when the file does not parse, has no technique, or a
  // pass does not compile.
  static std::unique_ptr<Effect> Create(Device& device, std::string_view text, std::string_view fileName);

  // False (and the technique unchanged) when there is none of that name.
  bool SetTechnique(std::string_view name);
  const std::string& technique() const { return techniques_[current_].name; }
  int passCount() const { return static_cast<int>(techniques_[current_].passes.size()); }

  int Begin();  // remembers the device's render state; returns the pass count
  bool BeginPass(int pass);  // nothing needs ending per pass: the next pass or End follows
  void End();   // puts the remembered render state back

  bool SetValue(std::string_view name, const void* data, size_t bytes);
  bool SetFloat(std::string_view name, float value) { return SetValue(name, &value, sizeof value); }
  bool SetInt(std::string_view name, int value) { return SetValue(name, &value, sizeof value); }
  bool SetBool(std::string_view name, bool value) { return SetInt(name, value ? 1 : 0); }
  bool SetVector(std::string_view name, const D3DXVECTOR4& v) { return SetValue(name, &v, sizeof v); }
  bool SetVector(std::string_view name, const D3DXVECTOR3& v) { return SetValue(name, &v, sizeof(float) * 3); }
  bool SetMatrix(std::string_view name, const D3DXMATRIX& m) { return SetValue(name, &m, sizeof m); }
  // A texture parameter: bound to the sampler of that name in every pass that samples it.
  bool SetTexture(std::string_view name, const Texture* texture, const SamplerDesc& sampler = {});
  bool HasParameter(std::string_view name) const;

 private:
  struct Pass {
    Program* program;
    PassStates states;
  };
  struct Technique {
    std::string name;
    std::vector<Pass> passes;
  };
  struct TextureParameter {
    std::string name;
    const Texture* texture;
    SamplerDesc sampler;
  };
  explicit Effect(Device& device) : device_(device) {}
  Program* ProgramFor(const ShaderSource& source, const PassDecl& pass);

  Device& device_;
  std::vector<std::unique_ptr<Program>> programs_;
  std::vector<std::pair<std::string, Program*>> programByEntries_;
  std::vector<Technique> techniques_;
  std::vector<TextureParameter> textures_;
  size_t current_ = 0;
  RenderState saved_;
};

}  // namespace mirq::gfx
