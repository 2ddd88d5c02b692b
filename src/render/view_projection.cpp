#include "render/view_projection.h"

#include <array>

#include "render/render_context.h"
#include "render/shared_resources.h"
#include "scene/camera_core.h"
#include "scene/effect_core.h"

namespace mirq {
namespace {

constexpr float kNear = 0.1f, kFar = 1000.0f;

}  // namespace

float PrepareFrustum(CEffectCore& effect, SharedResources* shared, float progress) {
  std::array<ColorVertex, 8> lines{};
  float fieldOfView = D3DX_PI / 4;
  if (const CCameraCore* camera = effect.camera()) fieldOfView = camera->BuildCameraFrustum(progress, lines);
  if (shared) shared->frustumLines().Update(0, lines.data(), sizeof lines);
  return fieldOfView;
}

ViewMatrices ViewAndProjection(RenderContext& context, const CEffectCore& effect, int view, float fieldOfView,
                               float aspect) {
  ViewMatrices m;
  if (view == 0) {
    D3DXMatrixPerspectiveFovLH(&m.projection, fieldOfView, aspect, kNear, kFar);
    if (const CCameraCore* camera = effect.camera()) m.view = camera->ViewMatrix();
    else D3DXMatrixIdentity(&m.view);
    return m;
  }
  const ViewCamera& camera = *context.ViewCameraOf(view);
  m.view = camera.view;
  if (view == 1) D3DXMatrixPerspectiveFovLH(&m.projection, D3DX_PI / 4, aspect, kNear, kFar);
  else D3DXMatrixOrthoLH(&m.projection, camera.orthoWidth, camera.orthoHeight, kNear, kFar);
  return m;
}

}  // namespace mirq
