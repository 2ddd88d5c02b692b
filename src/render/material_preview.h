// The preview picture of a material file: a sphere in the material's colours and texture,
// lit by one white light from the upper left.
#pragma once

#include <cstdint>
#include <vector>

class CMaterialCore;

namespace mirq {

class RenderContext;

// PNG bytes of the material as it is now (its current material; UpdateMaterial first); empty
// without a device or when drawing fails.
std::vector<uint8_t> RenderMaterialPreview(RenderContext& context, const CMaterialCore& material);

}  // namespace mirq
