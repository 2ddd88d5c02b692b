// Media textures: pictures from files or bytes made into textures, and the picture frames of
// an animation folder. A GL context must be current.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/texture.h"

namespace mirq {

// A texture of the picture's size with generated mipmaps; null when the picture does not
// decode or the texture cannot be made. Relative paths resolve against the application folder.
// Silent: materials and animation frames report nothing.
std::unique_ptr<gfx::Texture> MakeTexture(std::wstring_view path);
std::unique_ptr<gfx::Texture> MakeTexture(const void* data, size_t size);

// The same, showing "tex" on failure.
long LoadTextureImage(std::wstring_view path, std::unique_ptr<gfx::Texture>& out);
long LoadTextureImage(const void* data, size_t size, std::unique_ptr<gfx::Texture>& out);

// Appends folder + "\" + name of every bmp, tga, png and jpg file of folder (extensions in
// lower case only), sorted by name. A folder that cannot be listed is reported and adds nothing.
long FindTextureFiles(const wchar_t* folder, std::vector<std::wstring>& list);

}  // namespace mirq
