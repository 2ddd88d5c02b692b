// The information record of effect files (tag 14): category, identifier, stored name,
// description and the three playback flags.
#pragma once

#include <string>

#include "io/binary_file.h"

class CEffectCore;

namespace mirq {

constexpr int32_t kEffectInfoTag = 14;

// Writes the tag, the patched length and the fields.
bool WriteEffectInfo(BinaryWriter& out, const CEffectCore& effect);
// Starts after the tag. The fields are read one by one whatever the length says: files exist
// whose length is too small. The stored name is discarded; the loaded effect takes its file's.
bool ReadEffectInfo(BinaryReader& in, CEffectCore& effect);

}  // namespace mirq
