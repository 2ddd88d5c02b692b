// The preview picture a library file carries, as the engine reads it.
#pragma once

#include <cstdint>
#include <vector>

class CMirqInf;

namespace mirq_tool {

// PNG or GIF bytes; empty when the file has none.
std::vector<uint8_t> StoredPreview(CMirqInf& engine, const wchar_t* path);

}  // namespace mirq_tool
