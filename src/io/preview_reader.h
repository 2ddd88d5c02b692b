// Reads the preview picture stored in the header of any library file.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace mirq {

// path is a library path (relative to the application folder, or absolute). Shows
// "couldn't open" for a missing file; a file of no known type, or whose preview does not fit
// in the file, fails without a message.
long ReadStoredPreview(std::wstring_view path, std::vector<uint8_t>& picture);

}  // namespace mirq
