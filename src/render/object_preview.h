// The preview picture of an object file: the mesh seen straight on, unlit, filling two thirds
// of the picture each way. Skinned meshes are seen from above, in the pose the file stores.
// Text objects are seen in perspective, turned a quarter of a half turn and lit, on a picture
// of the back buffer's size; font files keep that shrunk to a 40 x 40 thumbnail.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gfx/image.h"
#include "gfx/texture.h"
#include "mirq/MirqMath.h"
#include "scene/mesh_data.h"

class CObjectCore;

namespace mirq {

class RenderContext;

constexpr int kFontThumbnailSize = 40;

// PNG bytes of a mesh or text object framed by its bounding box (as its last RefreshVertices
// left it). Empty for null objects and objects without geometry, without a device, or when
// drawing fails.
std::vector<uint8_t> RenderObjectPreview(RenderContext& context, const CObjectCore& object);
// The picture of a text object before encoding; empty on the same failures.
gfx::Image RenderTextPreviewImage(RenderContext& context, const CObjectCore& object);
// PNG bytes of the font file thumbnail of a text object.
std::vector<uint8_t> RenderFontThumbnail(RenderContext& context, const CObjectCore& object);

// One part of a mesh held in memory: a triangle list in the mesh's layout and its picture.
struct PreviewMeshPart {
  std::span<const MeshVertex> plain;
  std::span<const SkinVertex> skinned;
  const gfx::Texture* texture = nullptr;  // null: untextured
};

// The picture of a mesh that is no object, drawn as RenderObjectPreview draws a mesh object,
// framed by the box an object of it would have. Empty without a device or when drawing fails.
std::vector<uint8_t> RenderMeshPreview(RenderContext& context, std::span<const PreviewMeshPart> parts, bool skinned,
                                       const D3DXVECTOR3& boundsMinimum, const D3DXVECTOR3& boundsMaximum);

}  // namespace mirq
