// The preview picture of a light file: a white quad lit by the light alone, seen at an angle.
#pragma once

#include <cstdint>
#include <vector>

class CLightCore;

namespace mirq {

class RenderContext;

// PNG bytes of the light at the start of its tracks; empty without a device or when drawing fails.
std::vector<uint8_t> RenderLightPreview(RenderContext& context, const CLightCore& light);

}  // namespace mirq
