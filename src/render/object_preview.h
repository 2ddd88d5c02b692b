// The preview picture of an object file: the mesh seen straight on, unlit, filling two thirds
// of the picture each way. Skinned meshes are seen from above, in the pose the file stores.
#pragma once

#include <cstdint>
#include <vector>

class CObjectCore;

namespace mirq {

class RenderContext;

// PNG bytes of a mesh object framed by its bounding box (as its last RefreshVertices left it).
// Empty for text and null objects, without a device, or when drawing fails.
std::vector<uint8_t> RenderObjectPreview(RenderContext& context, const CObjectCore& object);

}  // namespace mirq
