#include "scene/text_macros.h"

#include "scene/channel_table.h"

namespace mirq {

std::wstring ExpandTextMacros(std::wstring_view text) {
  std::wstring out;
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    if (text[i] != L'%') {
      out += text[i];
      continue;
    }
    if (i + 1 < n && text[i + 1] == L'%') {
      out += L'%';
      ++i;
      continue;
    }
    // The name ends at the next % that does not start a %%.
    size_t close = i + 1;
    while (close < n && !(text[close] == L'%' && (close + 1 == n || text[close + 1] != L'%'))) ++close;
    if (close == n) {
      out.append(text.substr(i + 1));
      break;
    }
    out += ChannelName(text.substr(i + 1, close - i - 1));
    i = close;
  }
  return out;
}

}  // namespace mirq
