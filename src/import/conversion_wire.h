// A model's conversion as bytes, so that the process that converts it can hand it to the one
// that writes the file. Decoding treats the bytes as untrusted.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "import/model_conversion.h"

namespace mirq {

std::vector<uint8_t> EncodeConversion(const ModelConversion& conversion);
// Nothing when the bytes are not one whole conversion.
std::optional<ModelConversion> DecodeConversion(std::span<const uint8_t> bytes);

}  // namespace mirq
