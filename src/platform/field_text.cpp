#include "platform/field_text.h"

#include <algorithm>

#include "platform/text.h"

namespace mirq {

void FieldText::assign(const wchar_t* text) { assign(text ? std::wstring_view(text) : std::wstring_view()); }

void FieldText::assign(std::wstring_view text) {
  size_ = std::min({text.size(), text.find(L'\0'), kCapacity - 1});
  if (size_ > 0) std::memmove(chars_, text.data(), size_ * sizeof(wchar_t));  // an empty view may have no data
  chars_[size_] = L'\0';
}

void FieldText::assignUtf16(std::u16string_view units) { size_ = Utf16ToField(units, chars_, kCapacity); }

}  // namespace mirq
