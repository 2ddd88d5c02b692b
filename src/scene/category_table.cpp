#include "scene/category_table.h"

#include <array>

#include "platform/text.h"

namespace mirq {
namespace {

constexpr std::array<const char16_t*, 22> kChinese = {
    u"擦除", u"滑行", u"划像", u"卷页", u"溶解", u"伸缩", u"画中画", u"3D",   u"交换", u"飞入飞出", u"开关门",
    u"相框", u"翻转", u"翻页", u"百叶窗", u"涟漪", u"粒子", u"变形",   u"新闻", u"电影", u"婚庆",     u"体育",
};

constexpr std::array<const char16_t*, 22> kEnglish = {
    u"Erase",   u"Slide",         u"Wipe", u"Page",         u"Dissolve", u"Stretch", u"Picture in Picture", u"3D",
    u"Swap",    u"Fly",           u"Switch", u"Picture Frame", u"Flip",   u"Page Turning", u"Shutter", u"Ripple",
    u"Particle", u"Deform",       u"News", u"Film",          u"Wddding", u"Sport",
};

}  // namespace

CategoryTable::CategoryTable() {
  for (const auto* list : {&kChinese, &kEnglish})
    for (size_t i = 0; i < list->size(); ++i) names_.emplace((*list)[i], static_cast<int32_t>(i + 1));
}

std::optional<int32_t> CategoryTable::Find(std::wstring_view name) const {
  auto found = names_.find(WideToUtf16(name));
  if (found == names_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::wstring> CategoryTable::NameOf(int32_t number) const {
  for (const auto& [name, value] : names_)
    if (value == number) return Utf16ToWide(name);
  return std::nullopt;
}

}  // namespace mirq
