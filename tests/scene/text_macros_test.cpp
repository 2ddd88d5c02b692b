#include "scene/text_macros.h"

#include <gtest/gtest.h>

namespace mirq {
namespace {

TEST(TextMacros, ChannelNamesStayPercentsPairUpAndOtherNamesVanish) {
  const struct {
    const wchar_t* text;
    const wchar_t* shown;
  } cases[] = {
      {L"%Channel3%", L"Channel3"},
      {L"Live: %Channel10%!", L"Live: Channel10!"},
      {L"%abc%", L""},
      {L"a%abc%b", L"ab"},
      {L"100%%", L"100%"},
      {L"%%Channel1%%", L"%Channel1%"},
      {L"%Channel1% %%", L"Channel1 %"},
      {L"%Channel1%%%", L""},  // the name runs to the last % that no % follows
      {L"%Channel11%", L""},
      {L"%channel1%", L""},
      {L"50% off", L"50 off"},  // no closing %: the % goes, the rest stays
      {L"%", L""},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandTextMacros(c.text), c.shown) << c.text;
}

}  // namespace
}  // namespace mirq
