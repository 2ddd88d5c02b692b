// The preview picture of a path file: a yellow square at every key, placed, turned and scaled
// as the key places the node, with the path's markers and line, the whole path fitted into view.
#pragma once

#include <cstdint>
#include <vector>

class CTransformCore;

namespace mirq {

class RenderContext;

// PNG bytes; empty without a device, for a static path or when drawing fails.
std::vector<uint8_t> RenderPathPreview(RenderContext& context, const CTransformCore& node);

}  // namespace mirq
