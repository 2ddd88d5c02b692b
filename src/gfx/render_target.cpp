#include "gfx/render_target.h"

#include <algorithm>

#include "gfx/gl_api.h"
#include "gfx/gl_errors.h"

namespace mirq::gfx {
namespace {

// Binds the framebuffers for the scope and puts the previous ones back afterwards.
class FramebufferScope {
 public:
  FramebufferScope() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_);
  }
  ~FramebufferScope() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_));
  }
  FramebufferScope(const FramebufferScope&) = delete;
  FramebufferScope& operator=(const FramebufferScope&) = delete;

 private:
  GLint draw_ = 0;
  GLint read_ = 0;
};

GlObject MakeRenderbuffer(GLenum format, int samples, int width, int height) {
  GlObject buffer = GlObject::Create(GlObjectKind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
  if (samples > 1)
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  else
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  return buffer;
}

// Alpha 1 in the framebuffer bound, the colour as it was.
void FillAlpha() {
  GLboolean mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
  glGetBooleanv(GL_COLOR_WRITEMASK, mask);
  GLfloat clear[4] = {0, 0, 0, 0};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColorMask(mask[0], mask[1], mask[2], mask[3]);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
}

bool Complete(std::string* error) {
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) return true;
  if (error) *error = "render target: framebuffer incomplete, status " + std::to_string(status);
  return false;
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::Create(const RenderTargetDesc& desc, std::string* error) {
  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  const int samples = std::min(desc.samples, static_cast<int>(maxSamples));
  std::unique_ptr<RenderTarget> target(new RenderTarget);
  FramebufferScope keep;
  if (samples > 1) {
    if (target->Build(desc, samples, nullptr)) return target;
    // Multisampling not offered at this size or format: not an error worth reporting.
    while (glGetError() != GL_NO_ERROR) {
    }
    target.reset(new RenderTarget);
  }
  if (!target->Build(desc, 1, error)) return nullptr;
  return target;
}

bool RenderTarget::Build(const RenderTargetDesc& desc, int samples, std::string* error) {
  texture_ = Texture::Create({.width = desc.width, .height = desc.height, .noMipmaps = true}, error);
  if (!texture_) return false;
  framebuffer_ = GlObject::Create(GlObjectKind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
  multisampled_ = samples > 1;
  samples_ = multisampled_ ? samples : 1;
  opaque_ = desc.noAlpha;
  if (!desc.noDepth && !multisampled_) {
    depth_ = MakeRenderbuffer(GL_DEPTH24_STENCIL8, 1, desc.width, desc.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_.name());
  }
  if (!Complete(error)) return false;
  if (opaque_) FillAlpha();
  if (multisampled_) {
    msaaFramebuffer_ = GlObject::Create(GlObjectKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_.name());
    msaaColor_ = MakeRenderbuffer(GL_RGBA8, samples, desc.width, desc.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_.name());
    if (!desc.noDepth) {
      msaaDepth_ = MakeRenderbuffer(GL_DEPTH24_STENCIL8, samples, desc.width, desc.height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_.name());
    }
    if (!Complete(error)) return false;
    if (opaque_) FillAlpha();
  }
  return true;
}

void RenderTarget::Resolve() {
  if (!multisampled_ || !drawn_) return;
  FramebufferScope keep;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer_.name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.name());
  glBlitFramebuffer(0, 0, width(), height(), 0, 0, width(), height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  drawn_ = false;
}

bool RenderTarget::Read(void* rgba, size_t rowBytes, std::string* error) {
  const size_t packed = static_cast<size_t>(width()) * 4;
  if (!rgba || rowBytes < packed) {
    if (error) *error = "read-back: no buffer, or rows shorter than width * 4 bytes";
    return false;
  }
  Resolve();
  FramebufferScope keep;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.name());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  auto* out = static_cast<unsigned char*>(rgba);
  if (rowBytes % 4 == 0) {
    glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(rowBytes / 4));
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, out);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  } else {
    for (int y = 0; y < height(); ++y)
      glReadPixels(0, y, width(), 1, GL_RGBA, GL_UNSIGNED_BYTE, out + static_cast<size_t>(y) * rowBytes);
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  return ReportGlErrors("reading a frame back");
}

}  // namespace mirq::gfx
