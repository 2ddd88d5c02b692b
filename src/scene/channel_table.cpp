#include "scene/channel_table.h"

namespace mirq {

int ChannelNumber(std::wstring_view name) {
  for (int k = 0; k < kChannelCount; ++k)
    if (name == L"Channel" + std::to_wstring(k + 1)) return k;
  return -1;
}

std::wstring ChannelName(std::wstring_view name) {
  int number = ChannelNumber(name);
  return number < 0 ? std::wstring() : L"Channel" + std::to_wstring(number + 1);
}

}  // namespace mirq
