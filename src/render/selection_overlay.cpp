#include "render/selection_overlay.h"

#include <array>

#include "render/path_gizmo.h"
#include "scene/effect_core.h"
#include "scene/object_core.h"

namespace mirq {
namespace {

constexpr std::array<PixelOffset, 9> kThickBox = {
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

bool ShowsBox(const FrameContext& frame, const CObjectCore& object) {
  return !object.isNull() && (frame.view == 2 || frame.view == 3 || object.selected);
}

void DrawBoundingBox(const FrameContext& frame, CObjectCore& object) {
  BoxVertices vertices = object.boxVertices();
  for (BoxVertex& v : vertices) v.diffuse = object.selected ? kSelectedBox : kUnselectedBox;
  frame.shared.boxLines().Update(0, vertices.data(), sizeof vertices);
  frame.shared.editorLineEffect()->SetMatrix("g_mWorldViewProjection",
                                             object.WorldMatrix() * frame.viewMatrix * frame.projection);
  DrawLines(frame, "RenderScene", kThickBox,
            {.primitive = gfx::Primitive::LineList, .layout = &ColorVertexLayout(),
             .vertices = &frame.shared.boxLines(), .indices = &frame.shared.boxIndices(),
             .count = static_cast<uint32_t>(CObjectCore::BoxIndices().size())});
}

// The key positions lie in the space of the object's parents: inverse(local) * world.
void DrawMotionPath(const FrameContext& frame, const CObjectCore& object) {
  D3DXMATRIX inverseLocal;
  if (object.PathGizmo().size() < 2 || !D3DXMatrixInverse(&inverseLocal, nullptr, &object.LocalMatrix())) return;
  const D3DXMATRIX toClip = inverseLocal * object.WorldMatrix() * frame.viewMatrix * frame.projection;
  DrawPathGizmo(frame.device, frame.shared, object.PathGizmo(), toClip, true, frame.shared.pathIcon());
  DrawPathGizmo(frame.device, frame.shared, object.PathGizmo(), toClip, false, nullptr);
}

}  // namespace

void DrawSelectionOverlay(const FrameContext& frame) {
  if (!frame.shared.editorLineEffect()) return;
  frame.device.SetDepthWrite(false);
  // The selection's box shows over whatever stands in front of it (a floor, a wall); the other
  // boxes of the side and top views sit in the scene.
  for (const auto& object : frame.effect.objects()) {
    if (!ShowsBox(frame, *object)) continue;
    frame.device.SetDepthFunc(object->selected ? gfx::DepthFunc::Always : gfx::DepthFunc::LessEqual);
    DrawBoundingBox(frame, *object);
  }
  frame.device.SetDepthWrite(true);
  frame.device.SetDepthFunc(gfx::DepthFunc::Less);
  if (frame.view == 0) return;
  for (const auto& object : frame.effect.objects())
    if (object->selected) DrawMotionPath(frame, *object);
}

}  // namespace mirq
