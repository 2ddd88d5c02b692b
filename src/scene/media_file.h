// Media files (.ZRI): the common header and the path of the picture a media stands for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mirq {

// Reads the picture path of the media file at application folder + name. False, with nothing
// reported, when the file cannot be opened, is not a whole media file, or has the wrong type
// or magic.
bool ReadMediaFile(const wchar_t* name, std::wstring& picturePath);
// Writes a media file at application folder + name; a failed write leaves an old file as it was.
long WriteMediaFile(const wchar_t* name, const std::wstring& picturePath, const std::vector<uint8_t>& preview);

}  // namespace mirq
