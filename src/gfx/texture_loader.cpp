#include "gfx/texture_loader.h"

#include <string>

#include "gfx/image_codec.h"
#include "platform/messages.h"
#include "platform/text.h"

namespace mirq::gfx {
namespace {

std::unique_ptr<Texture> FromDecoded(const std::optional<Image>& image, const std::string& failure,
                                     const std::wstring& label) {
  std::string reason = failure;
  if (image) {
    std::unique_ptr<Texture> texture = Texture::Create({.width = image->width, .height = image->height,
                                                        .rgba = image->rgba.data()}, &reason);
    if (texture) return texture;
  }
  const std::wstring text = L"The picture cannot be used: " + Utf8ToWide(reason);
  ShowMessage(text.c_str(), label.c_str());
  return nullptr;
}

}  // namespace

std::unique_ptr<Texture> LoadTextureFile(const std::filesystem::path& path) {
  std::string failure;
  std::optional<Image> image = DecodeImageFile(path, &failure);
  return FromDecoded(image, failure, Utf8ToWide(path.string()));
}

std::unique_ptr<Texture> LoadTextureMemory(const void* data, size_t size, std::wstring_view label) {
  std::string failure;
  std::optional<Image> image = DecodeImage(data, size, &failure);
  return FromDecoded(image, failure, std::wstring(label));
}

}  // namespace mirq::gfx
