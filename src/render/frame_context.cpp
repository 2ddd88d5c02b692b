#include "render/frame_context.h"

namespace mirq {

const gfx::VertexLayout& ColorVertexLayout() {
  static const gfx::VertexLayout layout = [] {
    gfx::VertexLayout l;
    l.Add(gfx::VertexSemantic::Position, gfx::AttributeFormat::Float3).Add(gfx::VertexSemantic::Color, gfx::AttributeFormat::ColorArgb8);
    return l;
  }();
  return layout;
}

void DrawLines(const FrameContext& frame, const char* technique, std::span<const PixelOffset> offsets,
               const gfx::DrawDesc& draw) {
  gfx::Effect* lines = frame.shared.editorLineEffect();
  if (!lines || !lines->SetTechnique(technique)) return;
  lines->SetFloat("X_SIZE", frame.width);
  lines->SetFloat("Y_SIZE", frame.height);
  for (int pass = 0, passes = lines->Begin(); pass < passes; ++pass) {
    lines->BeginPass(pass);
    for (PixelOffset offset : offsets) {
      lines->SetFloat("mx", offset.x);
      lines->SetFloat("my", offset.y);
      frame.device.Draw(draw);
    }
  }
  lines->End();
}

}  // namespace mirq
