#include "render/material_preview.h"

#include "render/preview_shading.h"
#include "render/preview_target.h"
#include "render/sphere_mesh.h"
#include "scene/material_core.h"

namespace mirq {
namespace {

constexpr float kGlobalAmbient = 0x90 / 255.0f;
constexpr float kLightAmbient = 1.0f;
constexpr float kLightDiffuse = 2.0f;

D3DXVECTOR4 Rgba(const _D3DCOLORVALUE& c) { return {c.r, c.g, c.b, c.a}; }

// The material's emissive colour stands in for its ambient colour. What reaches the surface
// without the light's direction, the emissive colour itself and that colour under the scene's
// and the light's ambient, becomes the shader's ambient term.
PreviewSurface SurfaceOf(const CMaterialCore& material, const SharedResources& shared) {
  const D3DMATERIAL9& m = material.currentMaterial();
  const float ambient = 1.0f + kGlobalAmbient + kLightAmbient;
  return {.ambient = {m.Emissive.r * ambient, m.Emissive.g * ambient, m.Emissive.b * ambient, 1},
          .diffuse = Rgba(m.Diffuse),
          .specular = Rgba(m.Specular),
          .power = m.Power,
          .texture = PreviewTexture(material, shared)};
}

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
    // The light shines along (20, -20, 1): it comes from the upper left, a little from the viewer's side.
    const LightShaderValues light =
        DirectionalLight(D3DXVECTOR3(-20, 20, -1), D3DXVECTOR4(kLightDiffuse, kLightDiffuse, kLightDiffuse, 1));
    device.SetProgram(program);
    SetPreviewShading(device, *program, world, camera, SurfaceOf(material, shared), light);
    return device.Draw({.layout = &MeshVertexLayout(),
                        .vertexData = sphere.data(),
                        .vertexDataBytes = sphere.size() * sizeof(MeshVertex),
                        .count = static_cast<uint32_t>(sphere.size())});
  });
}

}  // namespace mirq
