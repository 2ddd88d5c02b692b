// Textures from picture files or picture bytes in memory (any format stb_image reads).
// A picture that does not decode gives null and a message to the user.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "gfx/texture.h"

namespace mirq::gfx {

std::unique_ptr<Texture> LoadTextureFile(const std::filesystem::path& path);
// label names the bytes in the message (a file name inside a library file, say).
std::unique_ptr<Texture> LoadTextureMemory(const void* data, size_t size, std::wstring_view label);

}  // namespace mirq::gfx
