// Decoding every format stb_image reads, and PNG and BMP encoding into memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gfx/image.h"

namespace mirq::gfx {

// Far beyond any real picture file; a bigger file is refused before it is read.
constexpr uint64_t kMaxPictureFileBytes = uint64_t{256} << 20;

// Decodes to RGBA8; nullopt and the decoder's reason in *error when the bytes are no picture.
std::optional<Image> DecodeImage(const void* data, size_t size, std::string* error);
// Reads regular files only: a folder, device or FIFO fails at once, as does a file over the cap.
std::optional<Image> DecodeImageFile(const std::filesystem::path& path, std::string* error);

// Empty result for an empty image.
std::vector<uint8_t> EncodePng(const Image& image);
std::vector<uint8_t> EncodeBmp(const Image& image);  // 32-bit, alpha kept

}  // namespace mirq::gfx
