// OBS speaks UTF-8, the engine wchar_t (UTF-32 on Linux).
#pragma once

#include <string>

namespace mirq_obs {

std::wstring Wide(const std::string& utf8);  // a malformed byte becomes U+FFFD
std::string Utf8(const wchar_t* text);

}  // namespace mirq_obs
