#include "gfx/texture.h"

#include "gfx/gl_api.h"
#include "gfx/gl_errors.h"
#include "gfx/upload_unit.h"

namespace mirq::gfx {

int Texture::MaxSide() {
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  return maxSize;
}

std::unique_ptr<Texture> Texture::Create(const TextureDesc& desc, std::string* error) {
  std::string failure;
  const int maxSize = MaxSide();
  const uint32_t pixelBytes = desc.sixteenBits ? 8 : 4;
  if (desc.width <= 0 || desc.height <= 0)
    failure = "texture: width and height must be positive";
  else if (desc.width > maxSize || desc.height > maxSize)
    failure = "texture: larger than GL_MAX_TEXTURE_SIZE " + std::to_string(maxSize);
  else if (desc.rowBytes != 0 &&
           (desc.rowBytes < static_cast<uint32_t>(desc.width) * pixelBytes || desc.rowBytes % pixelBytes != 0))
    failure = "texture: rowBytes must be a multiple of the pixel's size and hold a whole row";
  GlObject object;
  if (failure.empty()) {
    object = GlObject::Create(GlObjectKind::Texture);
    if (!object) failure = "texture: glGenTextures gave no name";
  }
  if (!failure.empty()) {
    if (error) *error = std::move(failure);
    return nullptr;
  }
  BeginUpload(object.name());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(desc.rowBytes / pixelBytes));
  if (desc.sixteenBits) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R16, desc.width, desc.height, 0, GL_RGBA, GL_UNSIGNED_SHORT, desc.rgba);
    const GLint grey[] = {GL_RED, GL_RED, GL_RED, GL_ONE};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, grey);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, desc.width, desc.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, desc.rgba);
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  const bool mipmaps = !desc.noMipmaps;
  if (mipmaps)
    glGenerateMipmap(GL_TEXTURE_2D);
  else
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);  // complete under any sampler
  EndUpload();
  if (!ReportGlErrors("creating a texture")) {
    if (error) *error = "texture: GL could not store it";
    return nullptr;
  }
  return std::unique_ptr<Texture>(new Texture(std::move(object), desc.width, desc.height, mipmaps));
}

}  // namespace mirq::gfx
