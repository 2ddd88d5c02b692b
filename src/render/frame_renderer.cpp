#include "render/frame_renderer.h"

#include <array>

#include "render/card_stack.h"
#include "render/edge_free_frame.h"
#include "render/editor_geometry.h"
#include "render/editor_helpers.h"
#include "render/frame_context.h"
#include "render/object_drawing.h"
#include "render/part_material.h"
#include "render/render_context.h"
#include "render/selection_overlay.h"
#include "render/view_projection.h"
#include "scene/camera_core.h"
#include "scene/effect_core.h"
#include "scene/object_core.h"

namespace mirq {
namespace {

// Transparent black: a target without alpha clears it to 1, one with alpha keys the effect.
constexpr uint32_t kEffectBackground = 0x00000000;
constexpr uint32_t kEditorBackground = 0xFFC8C8C8;
constexpr uint32_t kSelectedIcon = 0xFFFFFF00;
constexpr uint32_t kEmptyObjectColour = 0xFFFFFFFF;

// Empty objects show as an octahedron in the editor views.
void DrawEmptyObjectIcon(const FrameContext& frame, const CObjectCore& object) {
  gfx::Effect* lines = frame.shared.editorLineEffect();
  if (!lines) return;
  auto icons = IconVertices();
  for (uint32_t i = kEmptyObjectIcon.first; i < kEmptyObjectIcon.first + kEmptyObjectIcon.count; ++i)
    icons[i].argb = object.selected ? kSelectedIcon : kEmptyObjectColour;
  frame.shared.icons().Update(kEmptyObjectIcon.first * sizeof(ColorVertex), &icons[kEmptyObjectIcon.first],
                              kEmptyObjectIcon.count * sizeof(ColorVertex));
  lines->SetMatrix("g_mWorldViewProjection", object.WorldMatrix() * frame.viewMatrix * frame.projection);
  constexpr std::array<PixelOffset, 1> once = {{{0, 0}}};
  DrawLines(frame, "RenderScene", once,
            {.primitive = gfx::Primitive::LineStrip, .layout = &ColorVertexLayout(), .vertices = &frame.shared.icons(),
             .first = kEmptyObjectIcon.first, .count = kEmptyObjectIcon.count});
}

void DrawObjects(const FrameContext& frame, int progress) {
  frame.device.SetDepthFunc(gfx::DepthFunc::Less);
  frame.device.SetMultisample(true);
  const FrameLights lights(GatherLightShaderValues(frame.effect, frame.progress));
  // Specular highlights look from where the effect camera stands at this whole percent.
  _D3DVECTOR eye{0, 0, 0};
  if (CCameraCore* camera = frame.effect.camera()) camera->GetPosition(eye, progress);
  const D3DXMATRIX viewProjection = frame.viewMatrix * frame.projection;
  for (const auto& object : frame.effect.objects()) {
    object->viewProjection = viewProjection;
    if (object->isNull() && frame.view != 0) {
      DrawEmptyObjectIcon(frame, *object);
      continue;
    }
    object->cameraPosition = eye;
    // An object without a program draws nothing; the frame goes on.
    DrawObject(frame, *object, lights);
  }
  frame.device.SetMultisample(false);
}

}  // namespace

long RenderFrame(RenderContext& context, CEffectCore& effect, int view, float progress, MirqWindow window) {
  if (!(progress >= 0 && progress <= 100) || view < 0 || view > 3) return E_FAIL;
  gfx::Device* device = context.device();
  SharedResources* shared = context.resources();
  if (!device || !shared || (view != 0 && !context.ViewCameraOf(view))) return E_FAIL;

  const float t = progress / 100.0f;
  FrameContext frame{*device, *shared, effect, view, t, {}, {}, static_cast<float>(context.width()),
                     static_cast<float>(context.height())};
  // The camera first: its view and field of view hold for the whole frame.
  if (CCameraCore* camera = effect.camera()) {
    camera->UpdateMatrices(t);
    camera->UpdateCameraView();
  }
  const float fieldOfView = PrepareFrustum(effect, shared, t);
  const ViewMatrices matrices = ViewAndProjection(context, effect, view, fieldOfView, frame.width / frame.height);
  frame.viewMatrix = matrices.view;
  frame.projection = matrices.projection;
  context.setProjection(frame.projection);

  for (const auto& object : effect.objects())
    if (!object->isNull()) RunPartFilters(frame, *object);
  device->AwaitOffscreenDrawing();
  context.setCurrentProgress(t);
  if (view == 0) {
    effect.Evaluate(t);
    for (const auto& object : effect.objects()) object->RefreshVertices(context.currentProgress());
  }
  // A frame without edges draws single-sampled: the same picture, at a fraction of the cost.
  // A failure to make that buffer only costs the time.
  const auto cards = effect.previewRendering ? std::nullopt : CoveringCards(frame);
  device->UseSmoothedFrames(!cards, nullptr);
  // Into the device's current target: the back buffer, or a preview's target.
  const uint32_t background = view == 0 ? kEffectBackground : kEditorBackground;
  device->Clear({.argb = background});
  device->SetBlend(gfx::BlendMode::Alpha);
  if (view != 0) DrawEditorHelpers(frame);
  const bool wireframe = view != 0 && context.wireframe();
  if (wireframe) device->SetFill(gfx::FillMode::Wireframe);
  if (!cards || !DrawCardStack(frame, *cards, background)) DrawObjects(frame, static_cast<int>(progress));
  if (wireframe) device->SetFill(gfx::FillMode::Solid);
  if (!effect.previewRendering) DrawSelectionOverlay(frame);
  device->SetBlend(gfx::BlendMode::Opaque);

  if (effect.previewRendering) {
    effect.previewRendering = false;
    return S_OK;
  }
  std::string error;
  return device->Present(window, &error) ? S_OK : E_FAIL;
}

}  // namespace mirq
