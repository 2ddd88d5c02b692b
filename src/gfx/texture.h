// Texture: a 2D RGBA8 texture, top row first (texture coordinate v = 0 is the top row,
// as in Direct3D). Mipmaps are generated unless the desc says otherwise.
// Needs the device's context current while it lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gfx/gl_object.h"

namespace mirq::gfx {

struct TextureDesc {
  int width = 0;
  int height = 0;
  const void* rgba = nullptr;  // top row first; null leaves the content undefined
  uint32_t rowBytes = 0;       // 0: width * 4, or * 8 with sixteenBits
  bool noMipmaps = false;
  // 16-bit channels in host order, of which the texture keeps red alone, shown as an opaque
  // grey: a grey map, read at a quarter of the cost of all four.
  bool sixteenBits = false;
};

class Texture {
 public:
  static std::unique_ptr<Texture> Create(const TextureDesc& desc, std::string* error);
  // The device's largest side (GL_MAX_TEXTURE_SIZE).
  static int MaxSide();

  int width() const { return width_; }
  int height() const { return height_; }
  bool hasMipmaps() const { return mipmaps_; }
  unsigned glName() const { return object_.name(); }
  uint64_t serial() const { return object_.serial(); }

 private:
  Texture(GlObject object, int width, int height, bool mipmaps)
      : object_(std::move(object)), width_(width), height_(height), mipmaps_(mipmaps) {}
  GlObject object_;
  int width_;
  int height_;
  bool mipmaps_;
};

}  // namespace mirq::gfx
