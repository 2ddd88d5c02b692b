#include "gfx/program.h"

#include "gfx/shader_compile.h"

namespace mirq::gfx {

std::unique_ptr<Program> Program::Create(const ProgramDesc& desc) {
  GlObject object = CompileAndLink(desc.vertexSource, desc.pixelSource, desc.label);
  if (!object) return nullptr;
  std::unique_ptr<Program> program(new Program(std::move(object)));
  program->uniforms_.Load(program->object_.name());
  return program;
}

}  // namespace mirq::gfx
