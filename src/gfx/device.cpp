#include "gfx/device.h"

#include "gfx/buffer.h"
#include "gfx/egl_context.h"
#include "gfx/gl_api.h"
#include "gfx/gl_errors.h"
#include "gfx/program.h"
#include "gfx/render_state_apply.h"
#include "gfx/render_target.h"
#include "gfx/texture.h"
#include "gfx/upload_unit.h"

namespace mirq::gfx {
namespace {

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;
constexpr int kBackBufferSamples = 4;
constexpr int kHardwareAnisotropy = 16;  // samplers ask for less: they keep what they ask
static_assert(Device::kTextureUnits <= kUploadTextureUnit, "uploads would change a sampled unit");

std::string GlString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

}  // namespace

bool IsSoftwareRasteriser(std::string_view renderer) {
  return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
}

std::unique_ptr<Device> Device::Create(const DeviceDesc& desc, std::string* error) {
  std::unique_ptr<Device> device(new Device);
  std::string failure;
  if (!device->Initialise(desc, &failure)) {
    if (error) *error = std::move(failure);
    return nullptr;
  }
  return device;
}

Device::~Device() = default;

bool Device::Initialise(const DeviceDesc& desc, std::string* error) {
  if (desc.width < 0 || desc.height < 0) {
    *error = "device: negative size";
    return false;
  }
  context_ = EglContext::Create(desc.window, error);
  if (!context_) return false;
  const int version = epoxy_gl_version();
  if (version < 45 && !(version >= 33 && epoxy_has_gl_extension("GL_ARB_clip_control"))) {
    *error = "device: needs OpenGL 4.5, or 3.3 with ARB_clip_control; have " + GlString(GL_VERSION);
    return false;
  }
  const std::string renderer = GlString(GL_RENDERER);
  description_ = renderer + ", OpenGL " + GlString(GL_VERSION);
  softwareRasteriser_ = IsSoftwareRasteriser(renderer);
  samplers_.LimitAnisotropy(desc.anisotropyLimit ? desc.anisotropyLimit
                            : softwareRasteriser_ ? 1
                                                  : kHardwareAnisotropy);
  // Direct3D's conventions, once for every target: z 0..1, row 0 at the top.
  glClipControl(GL_UPPER_LEFT, GL_ZERO_TO_ONE);
  // The clip-control origin also flips GL's winding test, so it still sees the picture as
  // Direct3D does: clockwise on screen is clockwise to GL.
  glFrontFace(GL_CW);
  ApplyRenderState(state_, nullptr);
  vertexArray_ = GlObject::Create(GlObjectKind::VertexArray);
  glBindVertexArray(vertexArray_.name());
  multisample_ = !desc.noMultisample;
  if (!CreateBackBuffer(desc.width ? desc.width : kDefaultWidth, desc.height ? desc.height : kDefaultHeight,
                        desc.keepAlpha, error))
    return false;
  if (!ReportGlErrors("creating the device")) {
    *error = "device: GL errors during set-up";
    return false;
  }
  return true;
}

bool Device::CreateBackBuffer(int width, int height, bool keepAlpha, std::string* error) {
  // Like a display-format back buffer it keeps no alpha unless asked, so frames read back opaque.
  auto buffer = RenderTarget::Create({.width = width, .height = height,
                                      .samples = multisample_ ? kBackBufferSamples : 0, .noAlpha = !keepAlpha},
                                     error);
  if (!buffer) return false;
  keepAlpha_ = keepAlpha;
  const bool wasCurrent = target_ == nullptr || target_ == backBuffer_;
  smoothed_ = std::move(buffer);
  plain_.reset();  // made again at the new size or format when asked for
  backBuffer_ = smoothed_.get();
  if (wasCurrent) {
    target_ = backBuffer_;
    BindTarget();
  }
  return true;
}

bool Device::UseSmoothedFrames(bool smoothed, std::string* error) {
  if (!multisample_) return true;
  if (!smoothed && !plain_) {
    plain_ = RenderTarget::Create({.width = width(), .height = height(), .samples = 0, .noAlpha = !keepAlpha_}, error);
    if (!plain_) return false;
  }
  RenderTarget* chosen = smoothed ? smoothed_.get() : plain_.get();
  if (chosen == backBuffer_) return true;
  const bool wasCurrent = target_ == backBuffer_;
  backBuffer_ = chosen;
  if (wasCurrent) {
    target_ = backBuffer_;
    BindTarget();
  }
  return true;
}

int Device::width() const { return backBuffer_->width(); }
int Device::height() const { return backBuffer_->height(); }
int Device::samples() const { return backBuffer_->samples(); }

bool Device::Resize(int width, int height, std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error) *error = "device: size must be positive";
    return false;
  }
  std::string failure;
  if (!CreateBackBuffer(width, height, keepAlpha_, &failure)) {
    if (error) *error = std::move(failure);
    return false;
  }
  return true;
}

bool Device::SetKeepAlpha(bool on, std::string* error) {
  if (on == keepAlpha_) return true;
  std::string failure;
  if (!CreateBackBuffer(width(), height(), on, &failure)) {
    if (error) *error = std::move(failure);
    return false;
  }
  return true;
}

bool Device::SetMultisampledBackBuffer(bool on, std::string* error) {
  if (on == multisample_) return true;
  multisample_ = on;
  std::string failure;
  if (!CreateBackBuffer(width(), height(), keepAlpha_, &failure)) {
    multisample_ = !on;
    if (error) *error = std::move(failure);
    return false;
  }
  return true;
}

void Device::SetRenderTarget(RenderTarget* target) {
  RenderTarget* next = target ? target : backBuffer_;
  if (next == target_) return;
  target_->Resolve();
  target_ = next;
  BindTarget();
}

void Device::AwaitOffscreenDrawing() {
  if (softwareRasteriser_ && offscreenDrawn_) glFinish();
  offscreenDrawn_ = false;
}

void Device::BindTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, target_->drawFramebuffer());
  // Draws never touch an opaque target's alpha: it stays 1.
  const GLboolean alpha = target_->opaque() ? GL_FALSE : GL_TRUE;
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, alpha);
  glViewport(0, 0, target_->width(), target_->height());
}

void Device::Clear(const ClearDesc& desc) {
  GLbitfield mask = 0;
  // An opaque target's alpha is cleared to 1 with the colour: clearing some channels only is
  // slow on a software rasteriser.
  const bool opaqueColour = target_->opaque() && !desc.keepColor;
  if (!desc.keepColor) {
    mask |= GL_COLOR_BUFFER_BIT;
    glClearColor(((desc.argb >> 16) & 0xFF) / 255.0f, ((desc.argb >> 8) & 0xFF) / 255.0f,
                 (desc.argb & 0xFF) / 255.0f, opaqueColour ? 1.0f : ((desc.argb >> 24) & 0xFF) / 255.0f);
  }
  if (!desc.keepDepth) {
    mask |= GL_DEPTH_BUFFER_BIT;
    glClearDepth(desc.depth);
  }
  if (!desc.keepStencil) {
    mask |= GL_STENCIL_BUFFER_BIT;
    glClearStencil(desc.stencil);
  }
  // A clear obeys the write masks; Direct3D's ignores the depth-write state.
  if (state_.noDepthWrite) glDepthMask(GL_TRUE);
  if (opaqueColour) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClear(mask);
  if (opaqueColour) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  if (state_.noDepthWrite) glDepthMask(GL_FALSE);
  target_->MarkDrawn();
}

void Device::SetRenderState(const RenderState& state) {
  ApplyRenderState(state, &state_);
  state_ = state;
}

void Device::SetBlend(BlendMode mode) {
  RenderState s = state_;
  s.blend = mode;
  SetRenderState(s);
}

void Device::SetDepthTest(bool on) {
  RenderState s = state_;
  s.noDepthTest = !on;
  SetRenderState(s);
}

void Device::SetDepthWrite(bool on) {
  RenderState s = state_;
  s.noDepthWrite = !on;
  SetRenderState(s);
}

void Device::SetDepthFunc(DepthFunc func) {
  RenderState s = state_;
  s.depthFunc = func;
  SetRenderState(s);
}

void Device::SetCull(CullMode mode) {
  RenderState s = state_;
  s.cull = mode;
  SetRenderState(s);
}

void Device::SetFill(FillMode mode) {
  RenderState s = state_;
  s.fill = mode;
  SetRenderState(s);
}

void Device::SetMultisample(bool on) {
  RenderState s = state_;
  s.noMultisample = !on;
  SetRenderState(s);
}

void Device::SetProgram(Program* program) {
  // Each program change makes a software rasteriser store its fragment state again. The GL
  // name is compared too: another program may be made where a destroyed one lived.
  const unsigned name = program ? program->glName() : 0;
  if (program == program_ && name == programName_) return;
  program_ = program;
  programName_ = name;
  glUseProgram(name);
}

bool Device::SetTexture(int unit, const Texture* texture, const SamplerDesc& sampler) {
  if (unit < 0 || unit >= kTextureUnits) return false;
  UnitBinding next{.texture = texture ? texture->serial() : 0, .sampler = texture ? samplers_.Get(sampler) : 0u,
                   .known = true};
  UnitBinding& bound = units_[static_cast<size_t>(unit)];
  if (bound.known && bound.texture == next.texture && bound.sampler == next.sampler) return true;
  if (!bound.known || bound.texture != next.texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture ? texture->glName() : 0);
    glActiveTexture(GL_TEXTURE0);
  }
  if (!bound.known || bound.sampler != next.sampler) glBindSampler(static_cast<GLuint>(unit), next.sampler);
  bound = next;
  return true;
}

bool Device::MakeCurrent(std::string* error) {
  if (!context_->MakeCurrent(error)) return false;
  // A host may have drawn in this context too.
  ForgetBindings();
  return true;
}

void Device::ForgetBindings() {
  program_ = nullptr;
  programName_ = ~0u;
  units_.fill({});
  vertexBinding_.known = false;
  attributesKnown_ = false;
  glBindVertexArray(vertexArray_.name());
  glActiveTexture(GL_TEXTURE0);
}

bool Device::Present(MirqWindow window, std::string* error) {
  backBuffer_->Resolve();
  if (window != 0) {
    int windowWidth = 0, windowHeight = 0;
    if (!context_->BindWindow(window, &windowWidth, &windowHeight, error)) return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, backBuffer_->resolvedFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The window's row 0 is its bottom row: turn the picture upside down on the way.
    const bool sameSize = windowWidth == width() && windowHeight == height();
    glBlitFramebuffer(0, 0, width(), height(), 0, windowHeight, windowWidth, 0, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    const bool swapped = context_->SwapWindow(window, error);
    BindTarget();
    if (!swapped) return false;
  }
  if (!ReportGlErrors("presenting a frame")) {
    if (error) *error = "present: GL errors in the frame";
    return false;
  }
  return true;
}

bool Device::ReadFrame(void* rgba, size_t rowBytes, std::string* error) {
  return backBuffer_->Read(rgba, rowBytes, error);
}

}  // namespace mirq::gfx
