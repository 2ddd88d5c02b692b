// The preview picture of an imported model, as its author knows it: seen from in front, a
// little from above and from its right, lit from the upper left in its materials' colours and
// pictures, framed to its bounds without stretching. Imported models stand with their up along
// the engine's +z and their front along +y. Both sides of every face are drawn, so that a
// single sheet shows whichever way it faces.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "render/preview_shading.h"
#include "scene/mesh_data.h"

namespace mirq {

class RenderContext;

struct ModelPreviewPart {
  std::span<const MeshVertex> vertices;  // a triangle list
  PreviewSurface surface;
};

// The surface of a part whose material is m, showing texture (may be null).
PreviewSurface ModelSurface(const D3DMATERIAL9& m, const gfx::Texture* texture);

// PNG bytes; empty without a device, without vertices or when drawing fails.
std::vector<uint8_t> RenderModelPreview(RenderContext& context, std::span<const ModelPreviewPart> parts);

}  // namespace mirq
