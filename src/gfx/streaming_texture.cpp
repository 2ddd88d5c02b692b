#include "gfx/streaming_texture.h"

#include <cstring>

#include "gfx/gl_api.h"
#include "gfx/gl_errors.h"
#include "gfx/upload_unit.h"

namespace mirq::gfx {

std::unique_ptr<StreamingTexture> StreamingTexture::Create(int width, int height, StreamingUpload upload,
                                                           std::string* error) {
  std::vector<std::unique_ptr<Texture>> textures(upload == StreamingUpload::Direct ? 2 : 1);
  for (auto& texture : textures) {
    texture = Texture::Create({.width = width, .height = height, .noMipmaps = true}, error);
    if (!texture) return nullptr;
  }
  GlObject unpack;
  if (upload == StreamingUpload::UnpackBuffer) {
    unpack = GlObject::Create(GlObjectKind::Buffer);
    if (!unpack) {
      if (error) *error = "streaming texture: glGenBuffers gave no name";
      return nullptr;
    }
  }
  return std::unique_ptr<StreamingTexture>(new StreamingTexture(std::move(textures), std::move(unpack)));
}

bool StreamingTexture::Upload(const void* rgba, uint32_t rowBytes) {
  if (!rgba || rowBytes < static_cast<size_t>(width()) * 4) return false;
  const size_t next = (shown_ + 1) % textures_.size();
  const Texture& texture = *textures_[next];
  const bool ok = unpack_ ? UploadThroughBuffer(texture, rgba, rowBytes) : UploadDirect(texture, rgba, rowBytes);
  // A failed upload leaves the last whole frame shown.
  if (!ReportGlErrors("uploading a live frame") || !ok) return false;
  shown_ = next;
  return true;
}

bool StreamingTexture::UploadDirect(const Texture& texture, const void* rgba, uint32_t rowBytes) {
  BeginUpload(texture.glName());
  const auto* source = static_cast<const uint8_t*>(rgba);
  if (rowBytes % 4 == 0) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(rowBytes / 4));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, source);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  } else {
    // GL cannot step rows that are not a whole number of pixels apart: one row at a time.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int y = 0; y < height(); ++y)
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width(), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                      source + static_cast<size_t>(rowBytes) * static_cast<size_t>(y));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  }
  EndUpload();
  return true;
}

bool StreamingTexture::UploadThroughBuffer(const Texture& texture, const void* rgba, uint32_t rowBytes) {
  const size_t row = static_cast<size_t>(width()) * 4;
  const auto size = static_cast<GLsizeiptr>(row * static_cast<size_t>(height()));
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, unpack_.name());
  // A new store for this frame; the driver keeps the old one while earlier draws read it.
  glBufferData(GL_PIXEL_UNPACK_BUFFER, size, nullptr, GL_STREAM_DRAW);
  auto* mapped = static_cast<uint8_t*>(
      glMapBufferRange(GL_PIXEL_UNPACK_BUFFER, 0, size, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
  bool ok = mapped != nullptr;
  if (ok) {
    const auto* source = static_cast<const uint8_t*>(rgba);
    if (rowBytes == row) {
      std::memcpy(mapped, source, static_cast<size_t>(size));
    } else {
      for (size_t y = 0; y < static_cast<size_t>(height()); ++y)
        std::memcpy(mapped + row * y, source + rowBytes * y, row);
    }
    ok = glUnmapBuffer(GL_PIXEL_UNPACK_BUFFER) == GL_TRUE;
  }
  if (ok) {
    BeginUpload(texture.glName());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    EndUpload();
  }
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  return ok;
}

}  // namespace mirq::gfx
