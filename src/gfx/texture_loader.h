// Textures from picture files or picture bytes in memory (any format stb_image reads).
// Pictures are decoded only when their header claims a size the device can hold, and are
// uploaded from the decoder's buffer.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "gfx/image_codec.h"
#include "gfx/texture.h"

namespace mirq::gfx {

// Null and the reason in *error when the bytes are no usable picture.
std::unique_ptr<Texture> DecodeTexture(const void* data, size_t size, std::string* error,
                                       PngDepth depth = PngDepth::kEightBits);
std::unique_ptr<Texture> DecodeTextureFile(const std::filesystem::path& path, std::string* error,
                                           PngDepth depth = PngDepth::kEightBits);

// The same, and a picture that does not decode shows a message to the user.
std::unique_ptr<Texture> LoadTextureFile(const std::filesystem::path& path);
// label names the bytes in the message (a file name inside a library file, say).
std::unique_ptr<Texture> LoadTextureMemory(const void* data, size_t size, std::wstring_view label);

}  // namespace mirq::gfx
