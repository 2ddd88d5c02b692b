#include "gfx/texture_loader.h"

#include <algorithm>
#include <optional>

#include "gfx/image_codec.h"
#include "platform/messages.h"
#include "platform/text.h"

namespace mirq::gfx {
namespace {

int DeviceSideLimit() { return std::min(Texture::MaxSide(), kMaxPictureSide); }

std::unique_ptr<Texture> Upload(const std::optional<Picture>& picture, std::string* error) {
  if (!picture) return nullptr;
  return Texture::Create({.width = picture->width,
                          .height = picture->height,
                          .rgba = picture->rgba.get(),
                          .sixteenBits = picture->sixteenBits},
                         error);
}

std::unique_ptr<Texture> Reported(std::unique_ptr<Texture> texture, const std::string& reason,
                                  const std::wstring& label) {
  if (texture) return texture;
  const std::wstring text = L"The picture cannot be used: " + Utf8ToWide(reason);
  ShowMessage(text.c_str(), label.c_str());
  return nullptr;
}

}  // namespace

std::unique_ptr<Texture> DecodeTexture(const void* data, size_t size, std::string* error, PngDepth depth) {
  return Upload(DecodePicture(data, size, DeviceSideLimit(), error, depth), error);
}

std::unique_ptr<Texture> DecodeTextureFile(const std::filesystem::path& path, std::string* error, PngDepth depth) {
  return Upload(DecodePictureFile(path, DeviceSideLimit(), error, depth), error);
}

std::unique_ptr<Texture> LoadTextureFile(const std::filesystem::path& path) {
  std::string reason;
  std::unique_ptr<Texture> texture = DecodeTextureFile(path, &reason);
  return Reported(std::move(texture), reason, Utf8ToWide(path.string()));
}

std::unique_ptr<Texture> LoadTextureMemory(const void* data, size_t size, std::wstring_view label) {
  std::string reason;
  std::unique_ptr<Texture> texture = DecodeTexture(data, size, &reason);
  return Reported(std::move(texture), reason, std::wstring(label));
}

}  // namespace mirq::gfx
