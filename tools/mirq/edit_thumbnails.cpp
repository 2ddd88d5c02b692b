#include "edit_thumbnails.h"

#include <mirq/mirq.h>

#include <GLFW/glfw3.h>
#include <stb_image.h>

#include <memory>
#include <vector>

#include "library_preview.h"

namespace mirq_tool {
namespace {

// Previews are small; a larger one is refused before it is decoded.
constexpr int kLargestSide = 1024;

// The few GL 1.1 calls a texture needs, from the current context: the tool links no GL library.
struct TextureCalls {
  void(APIENTRY* gen)(GLsizei, GLuint*) = nullptr;
  void(APIENTRY* bind)(GLenum, GLuint) = nullptr;
  void(APIENTRY* parameter)(GLenum, GLenum, GLint) = nullptr;
  void(APIENTRY* image)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) = nullptr;
  void(APIENTRY* remove)(GLsizei, const GLuint*) = nullptr;
  void(APIENTRY* store)(GLenum, GLint) = nullptr;

  static const TextureCalls& Get() {
    static const TextureCalls calls = [] {
      TextureCalls found;
      Find(found.gen, "glGenTextures");
      Find(found.bind, "glBindTexture");
      Find(found.parameter, "glTexParameteri");
      Find(found.image, "glTexImage2D");
      Find(found.remove, "glDeleteTextures");
      Find(found.store, "glPixelStorei");
      return found;
    }();
    return calls;
  }
  template <typename Call>
  static void Find(Call& call, const char* name) {
    call = reinterpret_cast<Call>(glfwGetProcAddress(name));
  }
  bool ok() const { return gen && bind && parameter && image && remove && store; }
};

unsigned Upload(const std::vector<uint8_t>& bytes) {
  const TextureCalls& gl = TextureCalls::Get();
  int width = 0, height = 0, components = 0;
  const int length = static_cast<int>(bytes.size());
  if (!gl.ok() || bytes.empty() || !stbi_info_from_memory(bytes.data(), length, &width, &height, &components) ||
      width > kLargestSide || height > kLargestSide)
    return 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
      stbi_load_from_memory(bytes.data(), length, &width, &height, &components, 4), stbi_image_free);
  if (!rgba) return 0;
  GLuint texture = 0;
  gl.gen(1, &texture);
  gl.bind(GL_TEXTURE_2D, texture);
  gl.parameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.parameter(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.store(GL_UNPACK_ALIGNMENT, 1);
  gl.image(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.get());
  return texture;
}

}  // namespace

Thumbnails::~Thumbnails() {
  for (const auto& [file, texture] : textures_)
    if (texture) TextureCalls::Get().remove(1, &texture);
}

unsigned Thumbnails::Texture(const std::wstring& file) {
  const auto found = textures_.find(file);
  if (found != textures_.end()) return found->second;
  return textures_[file] = Upload(StoredPreview(*engine_, file.c_str()));
}

}  // namespace mirq_tool
