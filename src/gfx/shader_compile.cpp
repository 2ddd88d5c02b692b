#include "gfx/shader_compile.h"

#include <cstdio>
#include <string>

#include "gfx/gl_api.h"
#include "platform/messages.h"
#include "platform/text.h"

namespace mirq::gfx {
namespace {

std::string NumberedSource(std::string_view source) {
  std::string out;
  int line = 1;
  size_t start = 0;
  while (start < source.size()) {
    size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    char number[16];
    std::snprintf(number, sizeof number, "%4d  ", line++);
    out += number;
    out.append(source.substr(start, end - start));
    out += '\n';
    start = end + 1;
  }
  return out;
}

template <typename GetLength, typename GetLog>
std::string InfoLog(GLuint object, GetLength getLength, GetLog getLog) {
  GLint length = 0;
  getLength(object, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) getLog(object, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}

void Report(std::string_view label, const std::string& what, const std::string& log, const std::string& source) {
  const std::string text = what + "\n" + log + "\n\n" + source;
  ShowMessage(Utf8ToWide(text).c_str(), Utf8ToWide(label).c_str());
}

GlObject Compile(GLenum stage, std::string_view source, std::string_view label) {
  GlObject shader = GlObject::Create(GlObjectKind::Shader, stage);
  const GLchar* text = source.data();
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader.name(), 1, &text, &length);
  glCompileShader(shader.name());
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader.name(), GL_COMPILE_STATUS, &compiled);
  if (compiled) return shader;
  const char* stageName = stage == GL_VERTEX_SHADER ? "vertex" : "pixel";
  Report(label, std::string("The ") + stageName + " shader does not compile:",
         InfoLog(shader.name(), glGetShaderiv, glGetShaderInfoLog), NumberedSource(source));
  return {};
}

}  // namespace

GlObject CompileAndLink(std::string_view vertexSource, std::string_view pixelSource, std::string_view label) {
  GlObject vertex = Compile(GL_VERTEX_SHADER, vertexSource, label);
  if (!vertex) return {};
  GlObject pixel = Compile(GL_FRAGMENT_SHADER, pixelSource, label);
  if (!pixel) return {};
  GlObject program = GlObject::Create(GlObjectKind::Program);
  glAttachShader(program.name(), vertex.name());
  glAttachShader(program.name(), pixel.name());
  glLinkProgram(program.name());
  glDetachShader(program.name(), vertex.name());
  glDetachShader(program.name(), pixel.name());
  GLint linked = GL_FALSE;
  glGetProgramiv(program.name(), GL_LINK_STATUS, &linked);
  if (linked) return program;
  Report(label, "The shaders do not link:", InfoLog(program.name(), glGetProgramiv, glGetProgramInfoLog),
         "vertex shader:\n" + NumberedSource(vertexSource) + "\npixel shader:\n" + NumberedSource(pixelSource));
  return {};
}

}  // namespace mirq::gfx
