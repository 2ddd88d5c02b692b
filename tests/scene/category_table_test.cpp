#include "scene/category_table.h"

#include <gtest/gtest.h>

namespace mirq {
namespace {

TEST(CategoryTable, HoldsFortyThreeNamesWithSharedThreeD) {
  CategoryTable table;
  EXPECT_EQ(table.size(), 43u);
  EXPECT_EQ(table.Find(L"3D"), 8);
}

TEST(CategoryTable, BothLanguagesGiveTheNumberAndEnglishComesBack) {
  struct Case {
    const wchar_t* chinese;
    const wchar_t* english;
    int number;
  };
  const Case cases[] = {{L"擦除", L"Erase", 1}, {L"划像", L"Wipe", 3}, {L"画中画", L"Picture in Picture", 7},
                        {L"翻页", L"Page Turning", 14}, {L"婚庆", L"Wddding", 21}, {L"体育", L"Sport", 22}};
  CategoryTable table;
  for (const Case& c : cases) {
    EXPECT_EQ(table.Find(c.chinese), c.number);
    EXPECT_EQ(table.Find(c.english), c.number);
    EXPECT_EQ(table.NameOf(c.number), std::wstring(c.english));
  }
  EXPECT_EQ(table.Find(L"wipe"), std::nullopt);
  EXPECT_EQ(table.NameOf(0), std::nullopt);
  EXPECT_EQ(table.NameOf(23), std::nullopt);
}

}  // namespace
}  // namespace mirq
