// ShaderSource: one GLSL file cut into the sections its `//@` marker lines name
// (the format is described in shaders/README.md). No GL involved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/gfx_types.h"

namespace mirq::gfx {

enum class SectionKind {
  Common,     // both stages: text before any marker, or after `//@common`
  Vertex,     // vertex stage: `//@vertex` (shared) or `//@vertex Name` (entry void Name())
  Pixel,      // pixel stage: `//@pixel` (shared) or `//@pixel Name` (entry vec4 Name())
  Fragment,   // `//@fragment Name`: void Name(inout MirqVertex v), composed into vertex programs
};

struct ShaderSection {
  SectionKind kind = SectionKind::Common;
  std::string name;  // empty for shared text
  std::string text;
};

// A pass sets only the states it names; the others stay as the device has them.
struct PassStates {
  std::optional<BlendMode> blend;
  std::optional<bool> depthTest;
  std::optional<bool> depthWrite;
  std::optional<DepthFunc> depthFunc;
  std::optional<CullMode> cull;
  std::optional<FillMode> fill;

  RenderState AppliedTo(RenderState state) const;
};

struct PassDecl {
  std::string name;
  std::string vertexEntry;
  std::string pixelEntry;
  PassStates states;
};

struct TechniqueDecl {
  std::string name;
  std::vector<PassDecl> passes;
};

class ShaderSource {
 public:
  // nullopt and "file:line: what" in *error for a malformed marker line.
  static std::optional<ShaderSource> Parse(std::string_view text, std::string_view fileName, std::string* error);

  const std::string& fileName() const { return fileName_; }
  // Concatenated shared text of one kind (Common, Vertex or Pixel).
  const std::string& shared(SectionKind kind) const;
  const ShaderSection* Find(SectionKind kind, std::string_view name) const;
  const std::vector<ShaderSection>& sections() const { return sections_; }
  const std::vector<TechniqueDecl>& techniques() const { return techniques_; }

 private:
  std::string fileName_;
  std::string common_, vertex_, pixel_;
  std::vector<ShaderSection> sections_;  // the named ones
  std::vector<TechniqueDecl> techniques_;
};

}  // namespace mirq::gfx
