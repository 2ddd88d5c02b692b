// Conversions between the API's wide strings (UTF-32 on Linux), UTF-16 as files store it and
// UTF-8 as the filesystem takes it. Invalid sequences become U+FFFD; nothing is dropped silently.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mirq {

std::u16string WideToUtf16(std::wstring_view text);
std::wstring Utf16ToWide(std::u16string_view text);
std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);

// Copies src into a caller's field of capacity characters (terminator included), cutting what
// does not fit. A null src gives an empty string. Returns the number of characters copied.
size_t CopyToField(wchar_t* dst, const wchar_t* src, size_t capacity);
// CopyToField(dst, Utf16ToWide(text).c_str(), capacity) without the string between.
size_t Utf16ToField(std::u16string_view text, wchar_t* dst, size_t capacity);

}  // namespace mirq
