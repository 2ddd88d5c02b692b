#include "gfx/gl_object.h"

#include <atomic>
#include <utility>

#include "gfx/gl_api.h"

namespace mirq::gfx {
namespace {

std::atomic<uint64_t> lastSerial{0};

}  // namespace

GlObject GlObject::Create(GlObjectKind kind, unsigned shaderStage) {
  GLuint name = 0;
  switch (kind) {
    case GlObjectKind::Buffer: glGenBuffers(1, &name); break;
    case GlObjectKind::Texture: glGenTextures(1, &name); break;
    case GlObjectKind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case GlObjectKind::Framebuffer: glGenFramebuffers(1, &name); break;
    case GlObjectKind::VertexArray: glGenVertexArrays(1, &name); break;
    case GlObjectKind::Sampler: glGenSamplers(1, &name); break;
    case GlObjectKind::Shader: name = glCreateShader(shaderStage); break;
    case GlObjectKind::Program: name = glCreateProgram(); break;
    case GlObjectKind::Context:
    case GlObjectKind::Count: break;
  }
  if (name == 0) return {};
  CountGlObject(kind, +1);
  return GlObject(kind, name, lastSerial.fetch_add(1, std::memory_order_relaxed) + 1);
}

GlObject::~GlObject() { Release(); }

GlObject::GlObject(GlObject&& other) noexcept
    : kind_(other.kind_), name_(std::exchange(other.name_, 0)), serial_(std::exchange(other.serial_, 0)) {}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
  if (this != &other) {
    Release();
    kind_ = other.kind_;
    name_ = std::exchange(other.name_, 0);
    serial_ = std::exchange(other.serial_, 0);
  }
  return *this;
}

void GlObject::Release() {
  if (name_ == 0) return;
  switch (kind_) {
    case GlObjectKind::Buffer: glDeleteBuffers(1, &name_); break;
    case GlObjectKind::Texture: glDeleteTextures(1, &name_); break;
    case GlObjectKind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
    case GlObjectKind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
    case GlObjectKind::VertexArray: glDeleteVertexArrays(1, &name_); break;
    case GlObjectKind::Sampler: glDeleteSamplers(1, &name_); break;
    case GlObjectKind::Shader: glDeleteShader(name_); break;
    case GlObjectKind::Program: glDeleteProgram(name_); break;
    case GlObjectKind::Context:
    case GlObjectKind::Count: break;
  }
  CountGlObject(kind_, -1);
  name_ = 0;
  serial_ = 0;
}

}  // namespace mirq::gfx
