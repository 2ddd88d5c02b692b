// The names an overlay gives the channels: the effect's 3D texts show a channel's name where
// they hold %Channel1% .. %Channel10%, and those names are the element's to set.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CEffectInf;
class CObjectInf;

namespace mirq_gst {

constexpr int kChannelCount = 10;
using ChannelNames = std::array<std::string, kChannelCount>;  // empty: the channel's own name

// The text with every %ChannelN% replaced by its name, written so that the engine's own
// expansion shows the name as it is (its % doubled); all else stays for the engine.
std::wstring NameChannels(std::wstring_view text, const ChannelNames& names);

class ChannelTexts {
 public:
  // Remembers the effect's 3D texts as they were loaded.
  void Collect(CEffectInf* effect);
  // Writes the remembered texts anew with the names.
  void Apply(const ChannelNames& names);

 private:
  void CollectFrom(CObjectInf* object);

  std::vector<std::pair<CObjectInf*, std::wstring>> texts_;
};

}  // namespace mirq_gst
