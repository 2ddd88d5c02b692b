#include "render/path_gizmo.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "gfx/render_target.h"
#include "gfx/texture_loader.h"
#include "platform/paths.h"
#include "render/preview_shading.h"

namespace mirq {
namespace {

constexpr float kMarkerSize = 0.02f;  // of the target's height

const gfx::VertexLayout& GizmoVertexLayout() {
  static const gfx::VertexLayout layout = [] {
    gfx::VertexLayout l;
    l.Add(gfx::VertexSemantic::Position, gfx::AttributeFormat::Float3)
        .Add(gfx::VertexSemantic::Color, gfx::AttributeFormat::ColorArgb8)
        .Add(gfx::VertexSemantic::TexCoord0, gfx::AttributeFormat::Float2);
    return l;
  }();
  return layout;
}

D3DXVECTOR4 FromArgb(uint32_t argb) {
  auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

bool DrawLine(gfx::Device& device, SharedResources& shared, std::span<const PathGizmoVertex> keys,
              const D3DXMATRIX& worldViewProjection) {
  gfx::Effect* effect = shared.objectLineEffect();
  if (keys.size() < 2 || !effect || !effect->SetTechnique("RenderLine")) return false;
  effect->SetMatrix("g_mWorldViewProjection", worldViewProjection);
  device.SetBlend(gfx::BlendMode::Alpha);
  bool drawn = true;
  for (int pass = 0, passes = effect->Begin(); pass < passes; ++pass) {
    effect->BeginPass(pass);
    drawn = device.Draw({.primitive = gfx::Primitive::LineStrip,
                         .layout = &GizmoVertexLayout(),
                         .vertexData = keys.data(),
                         .vertexDataBytes = keys.size_bytes(),
                         .count = static_cast<uint32_t>(keys.size())}) && drawn;
  }
  effect->End();
  return drawn;
}

// The marker corners in normalised device coordinates, so the program draws them with
// identity matrices. The single-light entry without diffuse colour gives texel x ambient,
// which carries the key colour: the modulation a point sprite's texture stage does.
bool DrawMarkers(gfx::Device& device, SharedResources& shared, std::span<const PathGizmoVertex> keys,
                 const D3DXMATRIX& worldViewProjection, const gfx::Texture* icon) {
  gfx::Program* program = LinkPreviewProgram(shared, "RenderWithSingleLight0PS");
  if (keys.empty() || !program) return false;
  const gfx::RenderTarget* target = device.renderTarget();
  float width = static_cast<float>(target ? target->width() : device.width());
  float height = static_cast<float>(target ? target->height() : device.height());
  float halfX = kMarkerSize * height / width, halfY = kMarkerSize;

  D3DXMATRIX identity;
  D3DXMatrixIdentity(&identity);
  const PreviewCamera screen{identity, D3DXVECTOR3(0, 0, -1)};
  const LightShaderValues light = DirectionalLight(D3DXVECTOR3(0, 0, -1), D3DXVECTOR4(1, 1, 1, 1));
  device.SetBlend(gfx::BlendMode::Additive);
  device.SetDepthWrite(false);
  device.SetCull(gfx::CullMode::None);
  device.SetProgram(program);
  bool drawn = true;
  for (const PathGizmoVertex& key : keys) {
    D3DXVECTOR4 clip;
    const D3DXVECTOR3 position(key.x, key.y, key.z);
    D3DXVec3Transform(&clip, &position, &worldViewProjection);
    if (clip.w <= 0) continue;  // behind the viewer
    float x = clip.x / clip.w, y = clip.y / clip.w, z = clip.z / clip.w;
    const MeshVertex tl{x - halfX, y + halfY, z, 0, 0, -1, 0, 0}, tr{x + halfX, y + halfY, z, 0, 0, -1, 1, 0};
    const MeshVertex bl{x - halfX, y - halfY, z, 0, 0, -1, 0, 1}, br{x + halfX, y - halfY, z, 0, 0, -1, 1, 1};
    const std::array<MeshVertex, 6> quad{tl, tr, bl, bl, tr, br};
    SetPreviewShading(device, *program, identity, screen,
                      {.ambient = FromArgb(key.diffuse), .diffuse = {0, 0, 0, 1}, .texture = icon}, light);
    drawn = device.Draw({.layout = &MeshVertexLayout(),
                         .vertexData = quad.data(),
                         .vertexDataBytes = sizeof quad,
                         .count = static_cast<uint32_t>(quad.size())}) && drawn;
  }
  return drawn;
}

}  // namespace

std::unique_ptr<gfx::Texture> LoadPathIcon() {
  std::filesystem::path file = ToFsPath(ResolveLibraryPath(L"images\\par.bmp"));
  std::error_code missing;
  if (!std::filesystem::is_regular_file(file, missing)) return nullptr;
  return gfx::LoadTextureFile(file);
}

bool DrawPathGizmo(gfx::Device& device, SharedResources& shared, std::span<const PathGizmoVertex> keys,
                   const D3DXMATRIX& worldViewProjection, bool points, const gfx::Texture* icon) {
  const gfx::RenderState saved = device.renderState();
  bool drawn = points ? DrawMarkers(device, shared, keys, worldViewProjection, icon)
                      : DrawLine(device, shared, keys, worldViewProjection);
  device.SetRenderState(saved);
  return drawn;
}

}  // namespace mirq
