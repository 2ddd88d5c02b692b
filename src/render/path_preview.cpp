#include "render/path_preview.h"

#include <algorithm>
#include <array>

#include "render/path_gizmo.h"
#include "render/preview_shading.h"
#include "render/preview_target.h"
#include "scene/transform_core.h"

namespace mirq {
namespace {

// A square of side 2 seen from both sides: the half facing away is culled.
constexpr std::array<MeshVertex, 12> kSquare{{
    {-1, 1, 0, 0, 0, -1, 0, 0}, {1, 1, 0, 0, 0, -1, 0, 0}, {-1, -1, 0, 0, 0, -1, 0, 0},
    {-1, -1, 0, 0, 0, -1, 0, 0}, {1, 1, 0, 0, 0, -1, 0, 0}, {1, -1, 0, 0, 0, -1, 0, 0},
    {1, 1, 0, 0, 0, 1, 0, 0}, {-1, 1, 0, 0, 0, 1, 0, 0}, {-1, -1, 0, 0, 0, 1, 0, 0},
    {1, 1, 0, 0, 0, 1, 0, 0}, {-1, -1, 0, 0, 0, 1, 0, 0}, {1, -1, 0, 0, 0, 1, 0, 0},
}};

// The path fitted into a cube of side 3 around the origin, each axis on its own: squares are
// scaled by a third of the extent first so that they keep their size in the fitted view.
struct PathFit {
  D3DXMATRIX squareScale;  // A
  D3DXMATRIX toFitted;     // B * N: from the node's space to the fitted view
};

PathFit FitKeys(const std::vector<D3DXMATRIX>& keys) {
  D3DXVECTOR3 low(keys[0]._41, keys[0]._42, keys[0]._43), high = low;
  for (const D3DXMATRIX& k : keys) {
    low = {std::min(low.x, k._41), std::min(low.y, k._42), std::min(low.z, k._43)};
    high = {std::max(high.x, k._41), std::max(high.y, k._42), std::max(high.z, k._43)};
  }
  D3DXVECTOR3 d(high.x - low.x, high.y - low.y, high.z - low.z);
  // A path that keeps still along an axis spans 3 there, as much as the fitted cube.
  if (d.x == 0) d.x = 3;
  if (d.y == 0) d.y = 3;
  if (d.z == 0) d.z = 3;
  PathFit fit;
  D3DXMATRIX centre, normalise;
  D3DXMatrixScaling(&fit.squareScale, d.x / 3, d.y / 3, d.z / 3);
  D3DXMatrixTranslation(&centre, -(low.x + d.x / 2), -(low.y + d.y / 2), -(low.z + d.z / 2));
  D3DXMatrixScaling(&normalise, 3 / d.x, 3 / d.y, 3 / d.z);
  fit.toFitted = centre * normalise;
  return fit;
}

}  // namespace

std::vector<uint8_t> RenderPathPreview(RenderContext& context, const CTransformCore& node) {
  if (node.GetTransformType() == PATH_NONE) return {};
  // A copy whose matrices and gizmo the preview may move: saving leaves the node as it is.
  CTransformCore path(node);
  if (path.BuildPathGizmo() != 0) return {};
  std::vector<D3DXMATRIX> keys;
  for (const auto& key : path.Path().GetKeys()) {
    path.UpdateMatrices(FrameProgress(key.first));
    keys.push_back(path.WorldMatrix());
  }
  if (keys.empty()) return {};
  const PathFit fit = FitKeys(keys);

  return RenderLibraryPreview(context, [&](gfx::Device& device, SharedResources& shared) {
    gfx::Program* program = LinkPreviewProgram(shared, "RenderWithSingleLight0PS");
    if (!program) return false;
    D3DXMATRIX projection;
    D3DXMatrixPerspectiveFovLH(&projection, D3DX_PI / 4, 4.0f / 3.0f, 0.1f, 1000.0f);
    const PreviewCamera camera = LookAtCamera(D3DXVECTOR3(0, 0, -5), D3DXVECTOR3(0, 0, -4), projection);
    const LightShaderValues light = DirectionalLight(D3DXVECTOR3(0, 0, -1), D3DXVECTOR4(1, 1, 1, 1));
    const PreviewSurface yellow{.ambient = {0, 0, 0, 1}, .diffuse = {1, 1, 0, 1}};
    device.SetProgram(program);
    for (const D3DXMATRIX& key : keys) {
      SetPreviewShading(device, *program, fit.squareScale * key * fit.toFitted, camera, yellow, light);
      if (!device.Draw({.layout = &MeshVertexLayout(),
                        .vertexData = kSquare.data(),
                        .vertexDataBytes = sizeof kSquare,
                        .count = static_cast<uint32_t>(kSquare.size())}))
        return false;
    }
    const D3DXMATRIX gizmo = fit.toFitted * camera.viewProjection;
    std::unique_ptr<gfx::Texture> icon = LoadPathIcon();
    // One key has no line to draw; its marker still shows.
    DrawPathGizmo(device, shared, path.PathGizmo(), gizmo, false, icon.get());
    return DrawPathGizmo(device, shared, path.PathGizmo(), gizmo, true, icon.get());
  });
}

}  // namespace mirq
