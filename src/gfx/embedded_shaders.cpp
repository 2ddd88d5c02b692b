#include "gfx/embedded_shaders.h"

namespace mirq::gfx {

const char* EmbeddedShader(int number) {
  for (int i = 0; i < kEmbeddedShaderFileCount; ++i)
    if (kEmbeddedShaderFiles[i].number == number) return kEmbeddedShaderFiles[i].source;
  return nullptr;
}

const char* EmbeddedShader(std::string_view name) {
  for (int i = 0; i < kEmbeddedShaderFileCount; ++i)
    if (name == kEmbeddedShaderFiles[i].name) return kEmbeddedShaderFiles[i].source;
  return nullptr;
}

}  // namespace mirq::gfx
