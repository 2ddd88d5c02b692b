#include "gfx/effect.h"

#include "gfx/device.h"
#include "gfx/shader_compose.h"
#include "platform/messages.h"
#include "platform/text.h"

namespace mirq::gfx {
namespace {

void Report(std::string_view fileName, const std::string& what) {
  ShowMessage(Utf8ToWide(what).c_str(), Utf8ToWide(fileName).c_str());
}

}  // namespace

std::unique_ptr<Effect> Effect::Create(Device& device, std::string_view text, std::string_view fileName) {
  std::string error;
  std::optional<ShaderSource> source = ShaderSource::Parse(text, fileName, &error);
  if (!source) {
    Report(fileName, error);
    return nullptr;
  }
  if (source->techniques().empty()) {
    Report(fileName, "The effect has no technique.");
    return nullptr;
  }
  std::unique_ptr<Effect> effect(new Effect(device));
  for (const TechniqueDecl& t : source->techniques()) {
    Technique technique{t.name, {}};
    for (const PassDecl& p : t.passes) {
      Program* program = effect->ProgramFor(*source, p);
      if (!program) return nullptr;
      technique.passes.push_back({program, p.states});
    }
    effect->techniques_.push_back(std::move(technique));
  }
  return effect;
}

// Passes that run the same entries share one program.
Program* Effect::ProgramFor(const ShaderSource& source, const PassDecl& pass) {
  const std::string key = pass.vertexEntry + "|" + pass.pixelEntry;
  for (const auto& [known, program] : programByEntries_)
    if (known == key) return program;
  std::optional<std::string> vertex = ComposeEntryStage(source, SectionKind::Vertex, pass.vertexEntry);
  std::optional<std::string> pixel = ComposeEntryStage(source, SectionKind::Pixel, pass.pixelEntry);
  if (!vertex || !pixel) {
    Report(source.fileName(), "Pass " + pass.name + ": no " + (vertex ? "pixel entry " + pass.pixelEntry
                                                                      : "vertex entry " + pass.vertexEntry));
    return nullptr;
  }
  const std::string label = source.fileName() + ": " + pass.name;
  std::unique_ptr<Program> program = Program::Create({.vertexSource = *vertex, .pixelSource = *pixel, .label = label});
  if (!program) return nullptr;
  programs_.push_back(std::move(program));
  programByEntries_.emplace_back(key, programs_.back().get());
  return programs_.back().get();
}

bool Effect::SetTechnique(std::string_view name) {
  for (size_t i = 0; i < techniques_.size(); ++i) {
    if (techniques_[i].name == name) {
      current_ = i;
      return true;
    }
  }
  return false;
}

int Effect::Begin() {
  saved_ = device_.renderState();
  return passCount();
}

bool Effect::BeginPass(int pass) {
  if (pass < 0 || pass >= passCount()) return false;
  const Pass& p = techniques_[current_].passes[static_cast<size_t>(pass)];
  device_.SetRenderState(p.states.AppliedTo(device_.renderState()));
  device_.SetProgram(p.program);
  for (const TextureParameter& t : textures_)
    if (const int unit = p.program->SamplerUnit(t.name); unit >= 0) device_.SetTexture(unit, t.texture, t.sampler);
  return true;
}

void Effect::End() { device_.SetRenderState(saved_); }

bool Effect::SetValue(std::string_view name, const void* data, size_t bytes) {
  bool any = false;
  for (const auto& program : programs_) any = program->SetValue(name, data, bytes) || any;
  return any;
}

bool Effect::SetTexture(std::string_view name, const Texture* texture, const SamplerDesc& sampler) {
  bool any = false;
  for (const auto& program : programs_) any = any || program->SamplerUnit(name) >= 0;
  if (!any) return false;
  for (TextureParameter& t : textures_) {
    if (t.name == name) {
      t.texture = texture;
      t.sampler = sampler;
      return true;
    }
  }
  textures_.push_back({std::string(name), texture, sampler});
  return true;
}

bool Effect::HasParameter(std::string_view name) const {
  for (const auto& program : programs_)
    if (program->HasUniform(name)) return true;
  return false;
}

}  // namespace mirq::gfx
