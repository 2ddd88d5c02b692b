#include "platform/text.h"

#include <gtest/gtest.h>

namespace mirq {
namespace {

TEST(Utf16, RoundTripsBmpAndSupplementaryCharacters) {
  const std::wstring samples[] = {L"", L"effect", L"特技 3D", L"\U0001F600 smile", L"a\U00010000\U0010FFFFz"};
  for (const std::wstring& text : samples) {
    EXPECT_EQ(Utf16ToWide(WideToUtf16(text)), text);
    EXPECT_EQ(Utf8ToWide(WideToUtf8(text)), text);
  }
}

TEST(Utf16, EncodesSurrogatePairs) {
  EXPECT_EQ(WideToUtf16(L"\U0001F600"), std::u16string({char16_t(0xD83D), char16_t(0xDE00)}));
}

TEST(Utf16, LoneSurrogatesBecomeReplacementCharacters) {
  const std::u16string lone = {u'a', char16_t(0xD800), u'b', char16_t(0xDC00)};
  EXPECT_EQ(Utf16ToWide(lone), L"a\uFFFDb\uFFFD");
  const std::u16string truncatedPair = {char16_t(0xD83D)};
  EXPECT_EQ(Utf16ToWide(truncatedPair), L"\uFFFD");
}

TEST(Utf8, MalformedSequencesBecomeReplacementCharacters) {
  EXPECT_EQ(Utf8ToWide("a\xC3"), L"a\uFFFD");          // truncated
  EXPECT_EQ(Utf8ToWide("\xC0\xAF"), L"\uFFFD\uFFFD");  // overlong
  EXPECT_EQ(Utf8ToWide("\xFFx"), L"\uFFFDx");
}

TEST(CopyToField, CutsToCapacityAndTerminates) {
  wchar_t field[4] = {L'x', L'x', L'x', L'x'};
  EXPECT_EQ(CopyToField(field, L"abcdef", 4), 3u);
  EXPECT_STREQ(field, L"abc");
  EXPECT_EQ(CopyToField(field, nullptr, 4), 0u);
  EXPECT_STREQ(field, L"");
}

}  // namespace
}  // namespace mirq
