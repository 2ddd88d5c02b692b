// The text of a name or path field of the file formats and the host API: at most
// kCapacity - 1 characters, longer text cut as CopyToField cuts it (also at a terminator).
//
// Only the text and its terminator are ever written, copied or read. The rest of the field
// stays unset, so that making or copying an object with several such fields touches the
// characters it has, not kilobytes of zeros, and never needs the heap.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "mirq/MirqTypes.h"

namespace mirq {

class FieldText {
 public:
  static constexpr size_t kCapacity = MIRQ_MAX_PATH;  // terminator included

  FieldText() { chars_[0] = L'\0'; }
  FieldText(const FieldText& other) { CopyFrom(other); }
  FieldText& operator=(const FieldText& other) {
    if (this != &other) CopyFrom(other);
    return *this;
  }

  const wchar_t* c_str() const { return chars_; }
  std::wstring_view view() const { return {chars_, size_}; }
  bool empty() const { return size_ == 0; }

  // A null text gives an empty field. The text may be this field's own.
  void assign(const wchar_t* text);
  void assign(std::wstring_view text);
  // UTF-16 as files store it, converted as Utf16ToField converts.
  void assignUtf16(std::u16string_view units);
  void clear() {
    size_ = 0;
    chars_[0] = L'\0';
  }

  friend bool operator==(const FieldText& a, const FieldText& b) { return a.view() == b.view(); }

 private:
  void CopyFrom(const FieldText& other) {
    size_ = other.size_;
    std::memcpy(chars_, other.chars_, (size_ + 1) * sizeof(wchar_t));
  }

  size_t size_ = 0;
  wchar_t chars_[kCapacity];
};

}  // namespace mirq
