#include "channel_texts.h"

#include <mirq/mirq.h>

#include "wide_text.h"

namespace mirq_gst {
namespace {

// The channel 0..9 a macro name stands for, or -1.
int ChannelOfMacro(std::wstring_view name) {
  for (int k = 0; k < kChannelCount; ++k)
    if (name == L"Channel" + std::to_wstring(k + 1)) return k;
  return -1;
}

std::wstring Escaped(const std::string& name) {
  std::wstring out;
  for (wchar_t c : Wide(name)) out += c == L'%' ? std::wstring(L"%%") : std::wstring(1, c);
  return out;
}

// Font objects draw their text raw; 3D text expands macros.
bool Is3DText(CObjectInf* object) {
  if (object->IsFontObject() != 1) return false;
  for (int i = 0; i < object->GetShapeFxNum(); ++i)
    if (CBaseFxInf* shape = object->GetShapeFxInf(static_cast<unsigned>(i)); shape && shape->GetType() == FX_FONT)
      return false;
  return true;
}

}  // namespace

std::wstring NameChannels(std::wstring_view text, const ChannelNames& names) {
  std::wstring out;
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    if (text[i] != L'%') {
      out += text[i];
      continue;
    }
    if (i + 1 < n && text[i + 1] == L'%') {
      out += L"%%";
      ++i;
      continue;
    }
    // A name ends where the engine ends it: at the next % that does not start a %%.
    size_t close = i + 1;
    while (close < n && !(text[close] == L'%' && (close + 1 == n || text[close + 1] != L'%'))) ++close;
    if (close == n) {
      out.append(text.substr(i));
      break;
    }
    const std::wstring_view macro = text.substr(i, close - i + 1);
    const int channel = ChannelOfMacro(macro.substr(1, macro.size() - 2));
    out += channel >= 0 && !names[channel].empty() ? Escaped(names[channel]) : std::wstring(macro);
    i = close;
  }
  return out;
}

void ChannelTexts::Collect(CEffectInf* effect) {
  texts_.clear();
  if (!effect) return;
  for (int i = 0; i < effect->GetChileNum(); ++i) CollectFrom(effect->GetChild(i));
}

void ChannelTexts::CollectFrom(CObjectInf* object) {
  if (!object) return;
  wchar_t text[MIRQ_MAX_PATH] = {};
  if (Is3DText(object) && object->Get3DText(text) == S_OK) texts_.emplace_back(object, text);
  for (unsigned i = 0; i < object->GetChileNum(); ++i) CollectFrom(object->GetChild(static_cast<int>(i)));
}

void ChannelTexts::Apply(const ChannelNames& names) {
  for (const auto& [object, text] : texts_) {
    const std::wstring named = NameChannels(text, names);
    wchar_t now[MIRQ_MAX_PATH] = {};
    if (object->Get3DText(now) == S_OK && named != now) object->Set3DText(named.c_str());
  }
}

}  // namespace mirq_gst
