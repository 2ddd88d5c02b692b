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

std::optional<Image> ToImage(std::optional<Picture> picture) {
  if (!picture) return std::nullopt;
  Image image;
  image.width = picture->width;
  image.height = picture->height;
  const uint8_t* pixels = picture->rgba.get();
  image.rgba.assign(pixels, pixels + static_cast<size_t>(image.width) * image.height * 4);
  return image;
}

bool Fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return false;
}

bool ClaimsSaneSize(const void* data, int size, int maxSide, std::string* error) {
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(static_cast<const stbi_uc*>(data), size, &width, &height, &channels))
    return Fail(error, stbi_failure_reason() ? stbi_failure_reason() : "not a picture");
  if (width <= 0 || height <= 0) return Fail(error, "a picture without pixels");
  if (width > maxSide || height > maxSide) return Fail(error, "larger than a texture can be");
  if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxPicturePixels)
    return Fail(error, "more pixels than a picture may have");
  return true;
}

}  // namespace

void DecoderFree::operator()(uint8_t* pixels) const { stbi_image_free(pixels); }

std::optional<Picture> DecodePicture(const void* data, size_t size, int maxSide, std::string* error) {
  if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) {
    Fail(error, size == 0 ? "no bytes" : "too many bytes");
    return std::nullopt;
  }
  const int length = static_cast<int>(size);
  if (!ClaimsSaneSize(data, length, maxSide, error)) return std::nullopt;
  Picture picture;
  int channels = 0;
  picture.rgba.reset(stbi_load_from_memory(static_cast<const stbi_uc*>(data), length, &picture.width,
                                           &picture.height, &channels, 4));
  if (!picture.rgba) {
    Fail(error, stbi_failure_reason() ? stbi_failure_reason() : "not a picture");
    return std::nullopt;
  }
  return picture;
}

std::optional<Picture> DecodePictureFile(const std::filesystem::path& path, int maxSide, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!ReadRegularFile(path, kMaxPictureFileBytes, bytes, error)) return std::nullopt;
  return DecodePicture(bytes.data(), bytes.size(), maxSide, error);
}

bool DecodesAsPicture(const void* data, size_t size) {
  return DecodePicture(data, size, kMaxPictureSide, nullptr).has_value();
}

std::optional<Image> DecodeImage(const void* data, size_t size, std::string* error) {
  return ToImage(DecodePicture(data, size, kMaxPictureSide, error));
}

std::optional<Image> DecodeImageFile(const std::filesystem::path& path, std::string* error) {
  return ToImage(DecodePictureFile(path, kMaxPictureSide, error));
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
