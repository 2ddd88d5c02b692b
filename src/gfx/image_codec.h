// Decoding every format stb_image reads (PNG through libspng), and PNG and BMP encoding into
// memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gfx/image.h"

namespace mirq::gfx {

// Far beyond any real picture file; a bigger file is refused before it is read.
inline constexpr uint64_t kMaxPictureFileBytes = uint64_t{256} << 20;
// Sizes a picture may claim: its side when there is no device to ask, and its pixel count
// (256 MB of RGBA8), checked from the header before anything is decoded.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr uint64_t kMaxPicturePixels = uint64_t{8192} * 8192;

// Frees pixels with the allocator of the decoder that wrote them.
struct DecoderFree {
  void (*release)(void*) = nullptr;
  void operator()(uint8_t* pixels) const {
    if (release) release(pixels);
  }
};

// RGBA pixels, top row first, in the buffer the decoder wrote: no copy on the way to a texture.
// 8 bits a channel, or 16 in host order where the caller keeps them.
struct Picture {
  int width = 0;
  int height = 0;
  std::unique_ptr<uint8_t, DecoderFree> rgba;
  bool sixteenBits = false;
};

// What a PNG of 16 bits a channel becomes: most pictures need no more than 8; a grey transition
// map, which a soft edge steepens, needs every bit of its grey (a texture keeps its red).
enum class PngDepth { kEightBits, kGreyAsStored };

// Refuses a picture whose header claims a side over maxSide or more than kMaxPicturePixels.
std::optional<Picture> DecodePicture(const void* data, size_t size, int maxSide, std::string* error,
                                     PngDepth depth = PngDepth::kEightBits);
// Reads regular files only: a folder, device or FIFO fails at once, as does a file over the cap.
std::optional<Picture> DecodePictureFile(const std::filesystem::path& path, int maxSide, std::string* error,
                                         PngDepth depth = PngDepth::kEightBits);

// Whether the bytes decode as a picture within the limits above.
bool DecodesAsPicture(const void* data, size_t size);

// Decodes to RGBA8; nullopt and the decoder's reason in *error when the bytes are no picture.
std::optional<Image> DecodeImage(const void* data, size_t size, std::string* error);
std::optional<Image> DecodeImageFile(const std::filesystem::path& path, std::string* error);

// Empty result for an empty image.
std::vector<uint8_t> EncodePng(const Image& image);
std::vector<uint8_t> EncodeBmp(const Image& image);  // 32-bit, alpha kept

}  // namespace mirq::gfx
