#include "files/effect_info_record.h"

#include "mirq/MirqTypes.h"
#include "platform/text.h"
#include "scene/effect_core.h"

namespace mirq {

bool WriteEffectInfo(BinaryWriter& out, const CEffectCore& effect) {
  out.write(kEffectInfoTag);
  int64_t length = out.placeholder();
  out.write(effect.category);
  out.write(effect.identifier);
  out.writeUtf16(effect.name());
  out.writeUtf16(effect.description());
  out.write(static_cast<int32_t>(effect.timeSensitivity));
  out.write(static_cast<int32_t>(effect.swapWhenOver));
  out.write(static_cast<int32_t>(effect.moreThanTwoChannels));
  return out.patchLength(length);
}

bool ReadEffectInfo(BinaryReader& in, CEffectCore& effect) {
  int32_t length = 0, category = 0, timeSensitivity = 0, swapWhenOver = 0, moreThanTwo = 0;
  uint32_t identifier = 0;
  std::u16string storedName, description;
  const uint32_t maxUnits = 2 * MIRQ_MAX_PATH;
  bool read = in.read(length) && in.read(category) && in.read(identifier) && in.readUtf16(storedName, maxUnits) &&
              in.readUtf16(description, maxUnits) && in.read(timeSensitivity) && in.read(swapWhenOver) &&
              in.read(moreThanTwo);
  if (!read) return false;
  effect.category = category;
  effect.identifier = identifier;
  effect.setDescription(Utf16ToWide(description).c_str());
  effect.timeSensitivity = timeSensitivity;
  effect.swapWhenOver = swapWhenOver;
  effect.moreThanTwoChannels = moreThanTwo;
  return true;
}

}  // namespace mirq
