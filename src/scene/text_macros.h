// Placeholders in 3D text: %Channel3% shows the channel's name, %% a percent sign; any other
// %name% shows nothing.
#pragma once

#include <string>
#include <string_view>

namespace mirq {

std::wstring ExpandTextMacros(std::wstring_view text);

}  // namespace mirq
