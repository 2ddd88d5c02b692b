// The live video channels "Channel1".."Channel10", numbered 0..9, by which media and objects
// name a live source.
#pragma once

#include <string>
#include <string_view>

namespace mirq {

constexpr int kChannelCount = 10;

// The channel's number 0..9, or -1 for a name that is not a channel.
int ChannelNumber(std::wstring_view name);
// The table's name of a channel name ("Channel3" for "Channel3"), or empty when it is none.
std::wstring ChannelName(std::wstring_view name);

}  // namespace mirq
