// A texture that a host rewrites every frame (a live video frame): one level, no mipmaps.
// On a GPU it is fed through a pixel-unpack buffer that is orphaned at each upload, so the
// upload neither waits for the frames still drawing from the old content nor allocates. On a
// software rasteriser the buffer would only add a copy, so frames go straight from the host's
// memory into the second of two textures, the one the last frame did not draw from: writing
// the other would wait for that frame while it is still drawn, and the rasteriser's threads
// still hold its memory in their caches, which makes the copy take about an eighth longer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

  // The last frame uploaded.
  const Texture& texture() const { return *textures_[shown_]; }
  int width() const { return textures_[0]->width(); }
  int height() const { return textures_[0]->height(); }

 private:
  StreamingTexture(std::vector<std::unique_ptr<Texture>> textures, GlObject unpack)
      : textures_(std::move(textures)), unpack_(std::move(unpack)) {}
  bool UploadDirect(const Texture& texture, const void* rgba, uint32_t rowBytes);
  bool UploadThroughBuffer(const Texture& texture, const void* rgba, uint32_t rowBytes);

  std::vector<std::unique_ptr<Texture>> textures_;  // two for direct uploads, else one
  size_t shown_ = 0;
  GlObject unpack_;  // none for direct uploads
};

}  // namespace mirq::gfx
