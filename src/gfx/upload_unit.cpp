#include "gfx/upload_unit.h"

#include "gfx/gl_api.h"

namespace mirq::gfx {

void BeginUpload(unsigned texture) {
  glActiveTexture(GL_TEXTURE0 + kUploadTextureUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void EndUpload() {
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace mirq::gfx
