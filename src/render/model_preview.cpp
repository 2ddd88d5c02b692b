#include "render/model_preview.h"

#include <algorithm>
#include <cmath>

#include "gfx/buffer.h"
#include "render/preview_target.h"

namespace mirq {
namespace {

// Where the viewer stands, from the model's middle: 30 degrees round to the model's right and
// 30 degrees up.
const D3DXVECTOR3 kTowardsViewer(0.4330127f, 0.75f, 0.5f);
// The light comes from above, from the viewer's left and a little from in front.
const D3DXVECTOR3 kTowardsLight(-0.5f, 0.6f, 0.8f);
constexpr float kLight = 0.8f;
// What the side turned away from the light still shows of its colour.
constexpr float kShade = 0.35f;
constexpr float kMargin = 1.1f;  // the view spans the model's extent times this

struct Bounds {
  D3DXVECTOR3 low{1e30f, 1e30f, 1e30f}, high{-1e30f, -1e30f, -1e30f};
  bool any = false;
};

Bounds BoundsOf(std::span<const ModelPreviewPart> parts) {
  Bounds b;
  for (const ModelPreviewPart& part : parts)
    for (const MeshVertex& v : part.vertices) {
      b.low = {std::min(b.low.x, v.x), std::min(b.low.y, v.y), std::min(b.low.z, v.z)};
      b.high = {std::max(b.high.x, v.x), std::max(b.high.y, v.y), std::max(b.high.z, v.z)};
      b.any = true;
    }
  return b;
}

// An orthographic view along kTowardsViewer, square, as wide as the box's widest extent
// across the view.
PreviewCamera FrameModel(const Bounds& b) {
  const D3DXVECTOR3 middle = (b.low + b.high) * 0.5f;
  const D3DXVECTOR3 half = (b.high - b.low) * 0.5f;
  D3DXVECTOR3 back, right, up;
  const D3DXVECTOR3 worldUp(0, 0, 1);
  D3DXVec3Normalize(&back, &kTowardsViewer);
  const D3DXVECTOR3 forward = -back;
  D3DXVec3Cross(&right, &worldUp, &forward);
  D3DXVec3Normalize(&right, &right);
  D3DXVec3Cross(&up, &forward, &right);
  // The box's corners reach this far from its middle across the view and along it.
  float across = 0;
  const float radius = D3DXVec3Length(&half);
  for (int corner = 0; corner < 8; ++corner) {
    const D3DXVECTOR3 offset(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                             corner & 4 ? half.z : -half.z);
    across = std::max({across, std::fabs(D3DXVec3Dot(&offset, &right)), std::fabs(D3DXVec3Dot(&offset, &up))});
  }
  const float size = std::max(2 * kMargin * across, 1e-4f);
  const float distance = 2 * radius + 1;
  D3DXMATRIX projection;
  D3DXMatrixOrthoLH(&projection, size, size, 0.5f, distance + radius + 1);
  const D3DXVECTOR3 eye = middle + back * distance;
  return LookAtCamera(eye, middle, projection, worldUp);
}

}  // namespace

PreviewSurface ModelSurface(const D3DMATERIAL9& m, const gfx::Texture* texture) {
  const _D3DCOLORVALUE& d = m.Diffuse;
  const _D3DCOLORVALUE& e = m.Emissive;
  // Without a power a highlight would cover the whole surface.
  const bool shiny = m.Power > 0;
  return {.ambient = {d.r * kShade + e.r, d.g * kShade + e.g, d.b * kShade + e.b, 1},
          .diffuse = {d.r, d.g, d.b, 1},
          .specular = shiny ? D3DXVECTOR4(m.Specular.r, m.Specular.g, m.Specular.b, 1) : D3DXVECTOR4(0, 0, 0, 1),
          .power = m.Power,
          .texture = texture};
}

std::vector<uint8_t> RenderModelPreview(RenderContext& context, std::span<const ModelPreviewPart> parts) {
  const Bounds bounds = BoundsOf(parts);
  if (!bounds.any) return {};
  return RenderLibraryPreview(context, [&](gfx::Device& device, SharedResources& shared) {
    gfx::Program* program = LinkPreviewProgram(shared, "RenderWithSingleLight0PS");
    if (!program) return false;
    const PreviewCamera camera = FrameModel(bounds);
    D3DXVECTOR3 towardsLight;
    D3DXVec3Normalize(&towardsLight, &kTowardsLight);
    const LightShaderValues light = DirectionalLight(towardsLight, D3DXVECTOR4(kLight, kLight, kLight, 1));
    D3DXMATRIX world;
    D3DXMatrixIdentity(&world);
    device.SetProgram(program);
    for (const ModelPreviewPart& part : parts) {
      if (part.vertices.empty()) continue;
      SetPreviewShading(device, *program, world, camera, part.surface, light);
      // Uploaded once for both sides: rewriting the vertices between the draws would wait for
      // the first one to finish.
      const auto vertices = gfx::Buffer::Create({.size = part.vertices.size_bytes(), .data = part.vertices.data()}, nullptr);
      if (!vertices) return false;
      const gfx::DrawDesc draw{.layout = &MeshVertexLayout(),
                               .vertices = vertices.get(),
                               .count = static_cast<uint32_t>(part.vertices.size())};
      // Front faces, then back faces with their normals turned round.
      for (const auto& [cull, face] : {std::pair{gfx::CullMode::CounterClockwise, 1}, {gfx::CullMode::Clockwise, -1}}) {
        device.SetCull(cull);
        program->SetInt("render_face", face);
        if (!device.Draw(draw)) return false;
      }
    }
    return true;
  });
}

}  // namespace mirq
