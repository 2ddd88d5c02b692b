#include "render/editor_helpers.h"

#include <array>

#include "render/editor_geometry.h"
#include "scene/camera_core.h"
#include "scene/effect_core.h"
#include "scene/light_core.h"

namespace mirq {
namespace {

constexpr std::array<PixelOffset, 4> kThickLine = {{{-1, -1}, {-1, 0}, {0, -1}, {0, 0}}};
constexpr std::array<PixelOffset, 1> kThinLine = {{{0, 0}}};

void DrawFrustum(const FrameContext& frame, const CCameraCore& camera) {
  gfx::Effect* lines = frame.shared.editorLineEffect();
  if (!lines) return;
  lines->SetMatrix("g_mWorldViewProjection", camera.WorldMatrix() * frame.viewMatrix * frame.projection);
  lines->SetMatrix("g_mWorld", camera.WorldMatrix());
  lines->SetVector("mPos", camera.Eye());
  DrawLines(frame, "RenderLine", kThickLine,
            {.primitive = gfx::Primitive::LineList, .layout = &ColorVertexLayout(),
             .vertices = &frame.shared.frustumLines(), .count = 8});
}

void DrawGrid(const FrameContext& frame) {
  gfx::Effect* lines = frame.shared.editorLineEffect();
  if (!lines) return;
  lines->SetMatrix("g_mWorldViewProjection", frame.viewMatrix * frame.projection);
  DrawLines(frame, "RenderScene", kThickLine,
            {.primitive = gfx::Primitive::LineList, .layout = &ColorVertexLayout(), .vertices = &frame.shared.grid(),
             .count = static_cast<uint32_t>(frame.shared.gridVertexCount())});
}

void DrawCameraBody(const FrameContext& frame, const CCameraCore& camera) {
  gfx::Effect* lines = frame.shared.editorLineEffect();
  if (!lines) return;
  lines->SetMatrix("g_mWorldViewProjection", camera.WorldMatrix() * frame.viewMatrix * frame.projection);
  DrawLines(frame, "RenderScene", kThinLine,
            {.primitive = gfx::Primitive::TriangleList, .layout = &ColorVertexLayout(),
             .vertices = &frame.shared.cameraBody(), .indices = &frame.shared.cameraBodyIndices(), .count = 12});
}

void DrawCameraOutline(const FrameContext& frame, const CCameraCore& camera) {
  bool selected = camera.selected != 0;
  if (frame.view == 1 && !selected) return;
  gfx::LineDrawer* drawer = frame.shared.lineDrawer();
  if (!drawer) return;
  drawer->SetWidth(3.0f);
  const auto& points = frame.shared.cameraOutline();
  uint32_t colour = selected || frame.view == 1 ? kSelectedOutline : kUnselectedOutline;
  drawer->DrawTransformed(points, camera.WorldMatrix() * frame.viewMatrix * frame.projection, colour);
}

uint32_t LightColour(const CLightCore& light, float progress) {
  if (light.pick) return kSelectedLight;
  _ColorDataParams c{255, 255, 255};
  light.color.GetValue(progress, c);
  auto channel = [](uint32_t v) { return v > 255 ? 255u : v; };
  return 0xFF000000 | channel(c.red) << 16 | channel(c.green) << 8 | channel(c.blue);
}

void DrawLights(const FrameContext& frame) {
  gfx::Effect* lines = frame.shared.editorLineEffect();
  if (!lines) return;
  auto icons = IconVertices();
  for (const auto& light : frame.effect.lights()) {
    light->UpdateMatrices(frame.progress);
    uint32_t colour = LightColour(*light, frame.progress);
    for (size_t i = 0; i < kEmptyObjectIcon.first; ++i) icons[i].argb = colour;
    frame.shared.icons().Update(0, icons.data(), kEmptyObjectIcon.first * sizeof(ColorVertex));
    IconRange icon = light->type == LIGHT_POINT ? kPointLightIcon : light->type == LIGHT_SPOT ? kSpotLightIcon
                                                                                              : kDirectionalLightIcon;
    lines->SetMatrix("g_mWorldViewProjection", light->WorldMatrix() * frame.viewMatrix * frame.projection);
    DrawLines(frame, "RenderScene", kThinLine,
              {.primitive = icon.strip ? gfx::Primitive::LineStrip : gfx::Primitive::LineList,
               .layout = &ColorVertexLayout(), .vertices = &frame.shared.icons(), .first = icon.first,
               .count = icon.count});
  }
}

}  // namespace

void DrawEditorHelpers(const FrameContext& frame) {
  frame.device.SetDepthTest(false);
  if (const CCameraCore* camera = frame.effect.camera()) {
    DrawFrustum(frame, *camera);
    DrawGrid(frame);
    DrawCameraBody(frame, *camera);
    DrawCameraOutline(frame, *camera);
  } else {
    DrawGrid(frame);
  }
  DrawLights(frame);
  frame.device.SetDepthTest(true);
}

}  // namespace mirq
