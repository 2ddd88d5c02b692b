// The effect categories: names in both languages mapped to category numbers.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mirq {

class CategoryTable {
 public:
  // Chinese names first, then English; "3D" is in both lists with the same number, so the
  // table holds 43 names.
  CategoryTable();

  std::optional<int32_t> Find(std::wstring_view name) const;
  // The first name in code-unit order with that number: English sorts before Chinese.
  std::optional<std::wstring> NameOf(int32_t number) const;
  size_t size() const { return names_.size(); }

 private:
  std::map<std::u16string, int32_t> names_;  // ordered by UTF-16 code units, as files sort them
};

}  // namespace mirq
