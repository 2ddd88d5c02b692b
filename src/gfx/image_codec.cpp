#include "gfx/image_codec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

#include "platform/regular_file.h"

namespace mirq::gfx {
namespace {

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::optional<Image> DecodeImage(const void* data, size_t size, std::string* error) {
  if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) {
    if (error) *error = size == 0 ? "no bytes" : "too many bytes";
    return std::nullopt;
  }
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(static_cast<const stbi_uc*>(data), static_cast<int>(size), &width,
                                          &height, &channels, 4);
  if (!pixels) {
    if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "not a picture";
    return std::nullopt;
  }
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return image;
}

std::optional<Image> DecodeImageFile(const std::filesystem::path& path, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!ReadRegularFile(path, kMaxPictureFileBytes, bytes, error)) return std::nullopt;
  return DecodeImage(bytes.data(), bytes.size(), error);
}

std::vector<uint8_t> EncodePng(const Image& image) {
  std::vector<uint8_t> out;
  if (!image.empty())
    stbi_write_png_to_func(&AppendBytes, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4);
  return out;
}

std::vector<uint8_t> EncodeBmp(const Image& image) {
  std::vector<uint8_t> out;
  if (!image.empty()) stbi_write_bmp_to_func(&AppendBytes, &out, image.width, image.height, 4, image.rgba.data());
  return out;
}

}  // namespace mirq::gfx
