#include "import/imported_preview.h"

#include <memory>

#include "gfx/texture.h"
#include "render/model_preview.h"
#include "render/render_context.h"
#include "scene/mesh_reader.h"

namespace mirq {
namespace {

// A skinned corner where the skin was bound: as the file stores it.
std::vector<MeshVertex> BindPose(const std::vector<SkinVertex>& skinned) {
  std::vector<MeshVertex> plain;
  plain.reserve(skinned.size());
  for (const SkinVertex& v : skinned) plain.push_back({v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v});
  return plain;
}

}  // namespace

std::vector<uint8_t> ImportedPreview(RenderContext& context, const ObjectFileContent& content) {
  if (!context.device()) return {};
  const size_t count = content.parts.size();
  std::vector<std::unique_ptr<gfx::Texture>> textures;
  std::vector<std::vector<MeshVertex>> posed;
  std::vector<ModelPreviewPart> parts;
  textures.reserve(count);
  posed.reserve(count);  // parts look into these
  for (const ObjectFilePart& part : content.parts) {
    textures.push_back(LoadMeshTexture(part.texture.c_str()));
    posed.push_back(content.skinned ? BindPose(part.skinnedVertices) : std::vector<MeshVertex>{});
    parts.push_back({.vertices = content.skinned ? posed.back() : part.vertices,
                     .surface = ModelSurface(part.material, textures.back().get())});
  }
  return RenderModelPreview(context, parts);
}

}  // namespace mirq
