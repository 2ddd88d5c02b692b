#include "platform/field_text.h"

#include <gtest/gtest.h>

#include <string>

namespace mirq {
namespace {

struct AssignCase {
  std::wstring text;
  std::wstring kept;
};

TEST(FieldText, KeepsWhatAFixedFieldWouldKeep) {
  const std::wstring longest(FieldText::kCapacity - 1, L'p');
  const AssignCase cases[] = {
      {L"", L""},
      {L"shape0", L"shape0"},
      {longest, longest},
      {longest + L"cut", longest},
      {std::wstring(L"ab\0cd", 5), L"ab"},
  };
  for (const AssignCase& c : cases) {
    FieldText field;
    field.assign(std::wstring_view(c.text));
    EXPECT_EQ(field.view(), c.kept) << c.text.size();
    EXPECT_EQ(std::wstring(field.c_str()), c.kept);
    // A field kept in a buffer sized to the text must not read past it.
    const std::wstring exact = c.text;
    field.assign(std::wstring_view(exact.data(), exact.size()));
    EXPECT_EQ(field.view(), c.kept);
  }
  FieldText field;
  field.assign(L"x");
  field.assign(static_cast<const wchar_t*>(nullptr));
  EXPECT_TRUE(field.empty());
}

TEST(FieldText, ConvertsUtf16AndCutsWhereTheFieldEnds) {
  FieldText field;
  field.assignUtf16(u"a\U0001F600b");
  EXPECT_EQ(field.view(), L"a\U0001F600b");
  field.assignUtf16(std::u16string(FieldText::kCapacity + 5, u'q'));
  EXPECT_EQ(field.view(), std::wstring(FieldText::kCapacity - 1, L'q'));
}

TEST(FieldText, CopiesAndTakesItsOwnText) {
  FieldText source;
  source.assign(L"material");
  FieldText copy = source;
  source.assign(L"m");
  EXPECT_EQ(copy.view(), L"material");
  copy = source;
  EXPECT_EQ(copy, source);
  // The text of the field itself, shortened from its own characters.
  copy.assign(L"path/name");
  copy.assign(copy.view().substr(5));
  EXPECT_EQ(copy.view(), L"name");
  copy = copy;
  EXPECT_EQ(copy.view(), L"name");
}

}  // namespace
}  // namespace mirq
