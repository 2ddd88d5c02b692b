#include "scene/channel_table.h"

#include <gtest/gtest.h>

namespace mirq {
namespace {

TEST(ChannelTable, NamesTheTenChannelsExactly) {
  EXPECT_EQ(ChannelNumber(L"Channel1"), 0);
  EXPECT_EQ(ChannelNumber(L"Channel10"), 9);
  EXPECT_EQ(ChannelName(L"Channel10"), L"Channel10");
  for (const wchar_t* other : {L"Channel0", L"Channel11", L"channel1", L"Channel01", L""}) {
    EXPECT_EQ(ChannelNumber(other), -1) << other;
    EXPECT_EQ(ChannelName(other), L"");
  }
}

}  // namespace
}  // namespace mirq
