// How both printers spell a number and a string.
#pragma once

#include <string>
#include <string_view>

namespace mirq_tool {

// The shortest text that reads back as the same float; "nan", "inf" or "-inf" otherwise.
std::string FormatReal(float value);
// A double-quoted string with JSON escapes; bytes that are not UTF-8 become U+FFFD.
std::string Quote(std::string_view utf8);

}  // namespace mirq_tool
