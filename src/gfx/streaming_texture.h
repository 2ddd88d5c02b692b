// A texture that a host rewrites every frame (a live video frame): one level, no mipmaps.
// On a GPU it is fed through a pixel-unpack buffer that is orphaned at each upload, so the
// upload neither waits for the frames still drawing from the old content nor allocates. A
// software rasteriser draws each frame to the end before the next upload anyway; there the
// buffer would only add a copy, so frames go straight from the host's memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gfx/gl_object.h"
#include "gfx/texture.h"

namespace mirq::gfx {

enum class StreamingUpload { UnpackBuffer, Direct };

class StreamingTexture {
 public:
  // Fails for a size the device cannot hold.
  static std::unique_ptr<StreamingTexture> Create(int width, int height, StreamingUpload upload, std::string* error);

  // Writes a whole frame of the texture's size: RGBA8, top row first, rows rowBytes apart
  // (at least width * 4).
  bool Upload(const void* rgba, uint32_t rowBytes);

  const Texture& texture() const { return *texture_; }
  int width() const { return texture_->width(); }
  int height() const { return texture_->height(); }

 private:
  StreamingTexture(std::unique_ptr<Texture> texture, GlObject unpack)
      : texture_(std::move(texture)), unpack_(std::move(unpack)) {}
  bool UploadDirect(const void* rgba, uint32_t rowBytes);
  bool UploadThroughBuffer(const void* rgba, uint32_t rowBytes);

  std::unique_ptr<Texture> texture_;
  GlObject unpack_;  // none for direct uploads
};

}  // namespace mirq::gfx
