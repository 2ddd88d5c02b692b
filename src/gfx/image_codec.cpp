#include "gfx/image_codec.h"

#include <spng.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstdlib>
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

bool SizeIsSane(int64_t width, int64_t height, int maxSide, std::string* error) {
  if (width <= 0 || height <= 0) return Fail(error, "a picture without pixels");
  if (width > maxSide || height > maxSide) return Fail(error, "larger than a texture can be");
  if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxPicturePixels)
    return Fail(error, "more pixels than a picture may have");
  return true;
}

bool ClaimsSaneSize(const void* data, int size, int maxSide, std::string* error) {
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(static_cast<const stbi_uc*>(data), size, &width, &height, &channels))
    return Fail(error, stbi_failure_reason() ? stbi_failure_reason() : "not a picture");
  return SizeIsSane(width, height, maxSide, error);
}

bool IsPng(const void* data, size_t size) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

struct PngContextFree {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

std::optional<Picture> PngFailure(std::string* error, int status) {
  Fail(error, status == SPNG_EMEM ? "out of memory" : spng_strerror(status));
  return std::nullopt;
}

// stb_image believes a PNG chunk's length and allocates it before looking for its bytes, and
// inflates as far as the stream goes; libspng bounds chunks by the bytes given and inflates
// the picture's own size.
std::optional<Picture> DecodePng(const void* data, size_t size, int maxSide, std::string* error, PngDepth depth) {
  std::unique_ptr<spng_ctx, PngContextFree> context(spng_ctx_new(0));
  if (!context) return PngFailure(error, SPNG_EMEM);
  spng_ctx* png = context.get();
  spng_set_chunk_limits(png, size, size);
  // As lenient as the decoder of the other formats: a wrong checksum alone refuses nothing.
  spng_set_crc_action(png, SPNG_CRC_USE, SPNG_CRC_USE);
  spng_ihdr header{};
  int status = spng_set_png_buffer(png, data, size);
  if (status == 0) status = spng_get_ihdr(png, &header);
  if (status != 0) return PngFailure(error, status);
  if (!SizeIsSane(header.width, header.height, maxSide, error)) return std::nullopt;
  const bool sixteenBits = depth == PngDepth::kGreyAsStored && header.bit_depth == 16;
  const int format = sixteenBits ? SPNG_FMT_RGBA16 : SPNG_FMT_RGBA8;
  size_t bytes = 0;
  if ((status = spng_decoded_image_size(png, format, &bytes)) != 0) return PngFailure(error, status);
  Picture picture{static_cast<int>(header.width), static_cast<int>(header.height),
                  std::unique_ptr<uint8_t, DecoderFree>(static_cast<uint8_t*>(std::malloc(bytes)), {&std::free}),
                  sixteenBits};
  if (!picture.rgba) return PngFailure(error, SPNG_EMEM);
  if ((status = spng_decode_image(png, picture.rgba.get(), bytes, format, SPNG_DECODE_TRNS)) != 0)
    return PngFailure(error, status);
  return picture;
}

}  // namespace

std::optional<Picture> DecodePicture(const void* data, size_t size, int maxSide, std::string* error, PngDepth depth) {
  if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) {
    Fail(error, size == 0 ? "no bytes" : "too many bytes");
    return std::nullopt;
  }
  if (IsPng(data, size)) return DecodePng(data, size, maxSide, error, depth);
  const int length = static_cast<int>(size);
  if (!ClaimsSaneSize(data, length, maxSide, error)) return std::nullopt;
  Picture picture;
  int channels = 0;
  picture.rgba = std::unique_ptr<uint8_t, DecoderFree>(
      stbi_load_from_memory(static_cast<const stbi_uc*>(data), length, &picture.width, &picture.height, &channels, 4),
      {&stbi_image_free});
  if (!picture.rgba) {
    Fail(error, stbi_failure_reason() ? stbi_failure_reason() : "not a picture");
    return std::nullopt;
  }
  return picture;
}

std::optional<Picture> DecodePictureFile(const std::filesystem::path& path, int maxSide, std::string* error,
                                         PngDepth depth) {
  std::vector<uint8_t> bytes;
  if (!ReadRegularFile(path, kMaxPictureFileBytes, bytes, error)) return std::nullopt;
  return DecodePicture(bytes.data(), bytes.size(), maxSide, error, depth);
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
