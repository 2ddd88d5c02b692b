#include "scene/text_quality.h"

namespace mirq {
namespace {

constexpr float kDeviations[] = {0.0001f, 0.001f, 0.01f};

}  // namespace

std::optional<float> DeviationOf(int quality) {
  if (quality < FONT_QUAL_HIGH || quality > FONT_QUAL_LOW) return std::nullopt;
  return kDeviations[quality];
}

float CreatorDeviation(int quality) { return DeviationOf(quality).value_or(kDeviations[FONT_QUAL_MEDIUM]); }

FONT_QUAL QualityOfDeviation(float deviation) {
  for (int q = FONT_QUAL_HIGH; q <= FONT_QUAL_LOW; ++q)
    if (deviation == kDeviations[q]) return static_cast<FONT_QUAL>(q);
  return FONT_QUAL_MEDIUM;
}

}  // namespace mirq
