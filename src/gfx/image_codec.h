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

// Decodes to RGBA8; nullopt and the decoder's reason in *error when the bytes are no picture.
std::optional<Image> DecodeImage(const void* data, size_t size, std::string* error);
std::optional<Image> DecodeImageFile(const std::filesystem::path& path, std::string* error);

// Empty result for an empty image.
std::vector<uint8_t> EncodePng(const Image& image);
std::vector<uint8_t> EncodeBmp(const Image& image);  // 32-bit, alpha kept

}  // namespace mirq::gfx
