#include "render/object_preview.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "gfx/buffer.h"
#include "gfx/image_codec.h"
#include "gfx/image_resample.h"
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

std::vector<uint8_t> DrawMeshPreview(RenderContext& context, size_t parts, bool skinned, const D3DXVECTOR3& low,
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

// Text is seen in perspective from in front of its first third, as far back as it is large.
PreviewCamera FrameText(const D3DXVECTOR3& low, const D3DXVECTOR3& high) {
  const float r = std::max({high.x - low.x, high.y - low.y, high.z - low.z}) / 2;
  const float x = low.x + (high.x - low.x) / 3, y = (low.y + high.y) / 2;
  D3DXMATRIX projection;
  D3DXMatrixPerspectiveFovLH(&projection, D3DX_PI / 4, 1.0f, 0.1f, 1000.0f);
  return LookAtCamera(D3DXVECTOR3(x, y, -1.75f * r), D3DXVECTOR3(x, y, 1 - 1.75f * r), projection);
}

}  // namespace

gfx::Image RenderTextPreviewImage(RenderContext& context, const CObjectCore& object) {
  if (object.kind() != CObjectCore::kTextKind || object.workingParts().empty()) return {};
  const PreviewScene scene = [&object](gfx::Device& device, SharedResources& shared) {
    gfx::Program* program = LinkPreviewProgram(shared, "RenderWithSingleLight0PS");
    if (!program) return false;
    const PreviewCamera camera = FrameText(object.boundsMinimum(), object.boundsMaximum());
    D3DXMATRIX world;
    D3DXMatrixRotationY(&world, -D3DX_PI / 4);
    device.SetProgram(program);
    const std::vector<MeshPart>& parts = object.workingParts();
    for (size_t i = 0; i < parts.size(); ++i) {
      const CMaterialCore* material = object.Material(static_cast<int>(i));
      if (!material || parts[i].plain.empty()) continue;
      SetPreviewShading(device, *program, world, camera, MaterialSurface(*material, shared), PreviewLight());
      if (!device.Draw({.layout = &MeshVertexLayout(),
                        .vertexData = parts[i].plain.data(),
                        .vertexDataBytes = parts[i].plain.size() * sizeof(MeshVertex),
                        .count = static_cast<uint32_t>(parts[i].plain.size())}))
        return false;
    }
    return true;
  };
  return RenderPreviewImage(context, scene, static_cast<int>(context.width()), static_cast<int>(context.height()));
}

std::vector<uint8_t> RenderFontThumbnail(RenderContext& context, const CObjectCore& object) {
  const gfx::Image picture = RenderTextPreviewImage(context, object);
  if (picture.empty()) return {};
  return gfx::EncodePng(gfx::Resample(picture, kFontThumbnailSize, kFontThumbnailSize));
}

std::vector<uint8_t> RenderObjectPreview(RenderContext& context, const CObjectCore& object) {
  if (object.kind() == CObjectCore::kTextKind) {
    const gfx::Image picture = RenderTextPreviewImage(context, object);
    return picture.empty() ? std::vector<uint8_t>{} : gfx::EncodePng(picture);
  }
  const CMeshData* mesh = object.mesh();
  if (object.isNull() || !mesh) return {};
  return DrawMeshPreview(context, mesh->parts.size(), object.isSkinned(), object.boundsMinimum(),
                         object.boundsMaximum(),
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
  return DrawMeshPreview(context, parts.size(), skinned, boundsMinimum, boundsMaximum,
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
