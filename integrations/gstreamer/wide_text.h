// Between GStreamer's UTF-8 strings and the engine's wide strings (UTF-32 on Linux).
#pragma once

#include <string>
#include <string_view>

namespace mirq_gst {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace mirq_gst
