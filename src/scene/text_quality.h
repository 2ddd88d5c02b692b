// FONT_QUAL and the outline deviation it stands for.
#pragma once

#include <optional>

#include "mirq/MirqTypes.h"

namespace mirq {

// The deviation of a quality; nothing for a value outside the table.
std::optional<float> DeviationOf(int quality);
// What creators take: a value outside the table counts as medium.
float CreatorDeviation(int quality);
// The quality a font file's deviation stands for: exact table values, medium otherwise.
FONT_QUAL QualityOfDeviation(float deviation);

}  // namespace mirq
