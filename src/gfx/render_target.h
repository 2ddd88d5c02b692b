// RenderTarget: an offscreen colour target with depth-stencil, drawn into through the
// device and afterwards sampled as a texture or read back. Row 0 is the top row.
// Multisampled targets render into multisample buffers and resolve into the texture.
// Needs the device's context current while it lives.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "gfx/gl_object.h"
#include "gfx/texture.h"

namespace mirq::gfx {

struct RenderTargetDesc {
  int width = 0;
  int height = 0;
  int samples = 0;       // 0 or 1: single-sampled; more is tried, with single as the fallback
  bool noDepth = false;  // no depth-stencil buffer
  // Colour without alpha, like an X8R8G8B8 back buffer: alpha stays 1 (the device does not
  // write it), so the target reads back opaque. Stored as RGBA8 all the same: read-back is then
  // a plain copy.
  bool noAlpha = false;
};

class RenderTarget {
 public:
  static std::unique_ptr<RenderTarget> Create(const RenderTargetDesc& desc, std::string* error);

  int width() const { return texture_->width(); }
  int height() const { return texture_->height(); }
  int samples() const { return samples_; }  // what was granted: 1 when single-sampled
  bool opaque() const { return opaque_; }     // made with noAlpha

  // The resolved colour; valid after Resolve() (the device resolves when it leaves the target).
  const Texture& texture() const { return *texture_; }
  void Resolve();
  // Resolves and copies the colour as RGBA8, top row first, rows rowBytes apart.
  bool Read(void* rgba, size_t rowBytes, std::string* error);

  unsigned drawFramebuffer() const { return multisampled_ ? msaaFramebuffer_.name() : framebuffer_.name(); }
  unsigned resolvedFramebuffer() const { return framebuffer_.name(); }
  void MarkDrawn() { drawn_ = true; }

 private:
  RenderTarget() = default;
  bool Build(const RenderTargetDesc& desc, int samples, std::string* error);

  std::unique_ptr<Texture> texture_;
  GlObject framebuffer_;
  GlObject depth_;
  GlObject msaaFramebuffer_;
  GlObject msaaColor_;
  GlObject msaaDepth_;
  bool multisampled_ = false;
  int samples_ = 1;
  bool drawn_ = false;
  bool opaque_ = false;
};

}  // namespace mirq::gfx
