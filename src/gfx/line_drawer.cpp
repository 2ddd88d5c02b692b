#include "gfx/line_drawer.h"

#include <vector>

#include "gfx/device.h"
#include "gfx/embedded_shaders.h"
#include "gfx/render_target.h"
#include "gfx/thick_line_geometry.h"

namespace mirq::gfx {

std::unique_ptr<LineDrawer> LineDrawer::Create(Device& device) {
  std::unique_ptr<Effect> effect = Effect::Create(device, EmbeddedShader("thick_line"), "thick_line.glsl");
  if (!effect) return nullptr;
  return std::unique_ptr<LineDrawer>(new LineDrawer(device, std::move(effect)));
}

bool LineDrawer::DrawTransformed(std::span<const D3DXVECTOR3> points, const D3DXMATRIX& transform, uint32_t argb) {
  clip_.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) D3DXVec3Transform(&clip_[i], &points[i], &transform);
  return DrawClip(clip_, argb);
}

bool LineDrawer::Draw(std::span<const D3DXVECTOR2> points, uint32_t argb) {
  const RenderTarget* target = device_.renderTarget();
  clip_.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i)
    clip_[i] = {points[i].x / target->width() * 2.0f - 1.0f, 1.0f - points[i].y / target->height() * 2.0f, 0, 1};
  return DrawClip(clip_, argb);
}

bool LineDrawer::DrawClip(std::span<const D3DXVECTOR4> clip, uint32_t argb) {
  const RenderTarget* target = device_.renderTarget();
  ExpandPolyline(clip, width_, target->width(), target->height(), argb, vertices_);
  const std::vector<LineVertex>& vertices = vertices_;
  if (vertices.empty()) return true;
  static const VertexLayout kLayout =
      VertexLayout{}.Add(VertexSemantic::Position, AttributeFormat::Float4).Add(VertexSemantic::Color,
                                                                                AttributeFormat::ColorArgb8);
  bool drawn = true;
  for (int pass = 0, passes = effect_->Begin(); pass < passes; ++pass) {
    effect_->BeginPass(pass);
    drawn = device_.Draw({.layout = &kLayout, .vertexData = vertices.data(),
                          .vertexDataBytes = vertices.size() * sizeof(LineVertex),
                          .count = static_cast<uint32_t>(vertices.size())}) && drawn;
  }
  effect_->End();
  return drawn;
}

}  // namespace mirq::gfx
