#include "render/material_preview.h"

#include "render/preview_shading.h"
#include "render/preview_target.h"
#include "render/sphere_mesh.h"
#include "scene/material_core.h"

namespace mirq {
namespace {

// Planar texture coordinates across the sphere's face, top left at (0, 0).
std::vector<MeshVertex> PreviewSphere() {
  std::vector<MeshVertex> sphere = BuildSphere(0.5f, 100, 100);
  for (MeshVertex& v : sphere) {
    v.u = v.x + 0.5f;
    v.v = 0.5f - v.y;
  }
  return sphere;
}

}  // namespace

std::vector<uint8_t> RenderMaterialPreview(RenderContext& context, const CMaterialCore& material) {
  return RenderLibraryPreview(context, [&material](gfx::Device& device, SharedResources& shared) {
    gfx::Program* program = LinkPreviewProgram(shared, "RenderWithSingleLight0PS");
    if (!program) return false;
    const std::vector<MeshVertex> sphere = PreviewSphere();
    D3DXMATRIX projection, world;
    D3DXMatrixPerspectiveFovLH(&projection, D3DX_PI / 4, 1.0f, 0.1f, 100.0f);
    D3DXMatrixIdentity(&world);
    const PreviewCamera camera = LookAtCamera(D3DXVECTOR3(0, 0, -1.5f), D3DXVECTOR3(0, 0, -0.5f), projection);
    device.SetProgram(program);
    SetPreviewShading(device, *program, world, camera, MaterialSurface(material, shared), PreviewLight());
    return device.Draw({.layout = &MeshVertexLayout(),
                        .vertexData = sphere.data(),
                        .vertexDataBytes = sphere.size() * sizeof(MeshVertex),
                        .count = static_cast<uint32_t>(sphere.size())});
  });
}

}  // namespace mirq
