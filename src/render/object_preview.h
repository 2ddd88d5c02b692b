// The preview picture of an object file: the mesh seen straight on, unlit, filling two thirds
// of the picture each way. Skinned meshes are seen from above, in the pose the file stores.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gfx/texture.h"
#include "mirq/MirqMath.h"
#include "scene/mesh_data.h"

class CObjectCore;

namespace mirq {

class RenderContext;

// PNG bytes of a mesh object framed by its bounding box (as its last RefreshVertices left it).
// Empty for text and null objects, without a device, or when drawing fails.
std::vector<uint8_t> RenderObjectPreview(RenderContext& context, const CObjectCore& object);

// One part of a mesh held in memory: a triangle list in the mesh's layout and its picture.
struct PreviewMeshPart {
  std::span<const MeshVertex> plain;
  std::span<const SkinVertex> skinned;
  const gfx::Texture* texture = nullptr;  // null: untextured
};

// The same picture of a mesh that is no object, framed by the box an object of it would have.
// Empty without a device or when drawing fails.
std::vector<uint8_t> RenderMeshPreview(RenderContext& context, std::span<const PreviewMeshPart> parts, bool skinned,
                                       const D3DXVECTOR3& boundsMinimum, const D3DXVECTOR3& boundsMaximum);

}  // namespace mirq
