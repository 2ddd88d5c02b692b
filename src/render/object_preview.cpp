#include "render/object_preview.h"

#include <functional>
#include <memory>

#include "gfx/buffer.h"
#include "render/preview_shading.h"
#include "render/preview_target.h"
#include "scene/material_core.h"
#include "scene/mesh_buffers.h"
#include "scene/object_core.h"

namespace mirq {
namespace {

constexpr float kFraming = 1.5f;  // the view spans the box's extents times this

// Plain meshes are seen from -z with y up; skinned ones from +y with z up. The view is as wide
// and high as the box is along the picture's own axes.
PreviewCamera FrameBox(const D3DXVECTOR3& low, const D3DXVECTOR3& high, bool skinned) {
  const D3DXVECTOR3 c((low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2);
  const float width = high.x - low.x, height = skinned ? high.z - low.z : high.y - low.y;
  D3DXMATRIX projection;
  D3DXMatrixOrthoLH(&projection, kFraming * width, kFraming * height, 0.1f, 1000.0f);
  if (skinned)
    return LookAtCamera(D3DXVECTOR3(c.x, 20, c.z), D3DXVECTOR3(c.x, 19, c.z), projection, D3DXVECTOR3(0, 0, 1));
  return LookAtCamera(D3DXVECTOR3(c.x, c.y, -20), D3DXVECTOR3(c.x, c.y, -19), projection);
}

const gfx::Texture* PartTexture(const CObjectCore& object, const CMeshData& mesh, size_t part,
                                const SharedResources& shared) {
  const gfx::Texture* meshTexture = part < mesh.materials.size() ? mesh.materials[part].texture.get() : nullptr;
  const CMaterialCore* material = object.Material(static_cast<int>(part));
  return material ? PreviewTexture(*material, shared, meshTexture) : meshTexture;
}

// Sets where part i's vertices come from and gives its picture; false skips the part.
using PreviewPartSource =
    std::function<bool(size_t i, gfx::DrawDesc& draw, const gfx::Texture*& texture, SharedResources& shared)>;

std::vector<uint8_t> DrawPreview(RenderContext& context, size_t parts, bool skinned, const D3DXVECTOR3& low,
                                 const D3DXVECTOR3& high, const PreviewPartSource& source) {
  return RenderLibraryPreview(context, [&](gfx::Device& device, SharedResources& shared) {
    gfx::Program* program = LinkPreviewProgram(shared, "RenderWithNoLightPS");
    if (!program) return false;
    const PreviewCamera camera = FrameBox(low, high, skinned);
    D3DXMATRIX world;
    D3DXMatrixIdentity(&world);
    LightShaderValues unlit;
    unlit.count = -1;
    device.SetProgram(program);
    for (size_t i = 0; i < parts; ++i) {
      gfx::DrawDesc draw{.layout = &MeshVertexLayout(skinned)};
      const gfx::Texture* texture = nullptr;
      if (!source(i, draw, texture, shared)) continue;
      // Untextured parts show white, as unlit surfaces without vertex colours do.
      SetPreviewShading(device, *program, world, camera, {.diffuse = {1, 1, 1, 1}, .texture = texture}, unlit);
      if (!device.Draw(draw)) return false;
    }
    return true;
  });
}

}  // namespace

std::vector<uint8_t> RenderObjectPreview(RenderContext& context, const CObjectCore& object) {
  const CMeshData* mesh = object.mesh();
  if (object.kind() != CObjectCore::kMeshKind || object.isNull() || !mesh) return {};
  return DrawPreview(context, mesh->parts.size(), object.isSkinned(), object.boundsMinimum(), object.boundsMaximum(),
                     [&object, mesh](size_t i, gfx::DrawDesc& draw, const gfx::Texture*& texture,
                                     SharedResources& shared) {
                       if (!SetPartBuffers(mesh->parts[i], draw)) return false;
                       texture = PartTexture(object, *mesh, i, shared);
                       return true;
                     });
}

std::vector<uint8_t> RenderMeshPreview(RenderContext& context, std::span<const PreviewMeshPart> parts, bool skinned,
                                       const D3DXVECTOR3& boundsMinimum, const D3DXVECTOR3& boundsMaximum) {
  // One upload per part into a buffer that lives for this picture only, nothing indexed.
  std::vector<std::unique_ptr<gfx::Buffer>> buffers;
  return DrawPreview(context, parts.size(), skinned, boundsMinimum, boundsMaximum,
                     [parts, skinned, &buffers](size_t i, gfx::DrawDesc& draw, const gfx::Texture*& texture,
                                                SharedResources&) {
                       const PreviewMeshPart& part = parts[i];
                       const size_t count = skinned ? part.skinned.size() : part.plain.size();
                       if (count == 0) return false;
                       auto buffer = gfx::Buffer::Create(
                           {.kind = gfx::BufferKind::Vertex,
                            .size = skinned ? part.skinned.size_bytes() : part.plain.size_bytes(),
                            .data = skinned ? static_cast<const void*>(part.skinned.data())
                                            : static_cast<const void*>(part.plain.data())},
                           nullptr);
                       if (!buffer) return false;
                       draw.vertices = buffer.get();
                       draw.count = static_cast<uint32_t>(count);
                       texture = part.texture;
                       buffers.push_back(std::move(buffer));
                       return true;
                     });
}

}  // namespace mirq
