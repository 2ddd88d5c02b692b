#include "render/frame_context.h"

#include "scene/mesh_data.h"

namespace mirq {

const gfx::VertexLayout& ColorVertexLayout() {
  static const gfx::VertexLayout layout = [] {
    gfx::VertexLayout l;
    l.Add(gfx::VertexSemantic::Position, gfx::AttributeFormat::Float3).Add(gfx::VertexSemantic::Color, gfx::AttributeFormat::ColorArgb8);
    return l;
  }();
  return layout;
}

namespace {

gfx::VertexLayout MeshLayout(uint32_t stride) {
  gfx::VertexLayout l;
  l.Add(gfx::VertexSemantic::Position, gfx::AttributeFormat::Float3)
      .Add(gfx::VertexSemantic::Normal, gfx::AttributeFormat::Float3)
      .Add(gfx::VertexSemantic::TexCoord0, gfx::AttributeFormat::Float2);
  l.stride = stride;
  return l;
}

}  // namespace

const gfx::VertexLayout& MeshVertexLayout(bool skinnedStride) {
  static const gfx::VertexLayout plain = MeshLayout(sizeof(MeshVertex)), skinned = MeshLayout(sizeof(SkinVertex));
  return skinnedStride ? skinned : plain;
}

const gfx::VertexLayout& SkinVertexLayout() {
  static const gfx::VertexLayout layout = [] {
    gfx::VertexLayout l;
    l.Add(gfx::VertexSemantic::Position, gfx::AttributeFormat::Float3)
        .Add(gfx::VertexSemantic::Normal, gfx::AttributeFormat::Float3)
        .Add(gfx::VertexSemantic::TexCoord0, gfx::AttributeFormat::Float2)
        .Add(gfx::VertexSemantic::TexCoord1, gfx::AttributeFormat::Float1)
        .Add(gfx::VertexSemantic::TexCoord2, gfx::AttributeFormat::Float4)
        .Add(gfx::VertexSemantic::TexCoord3, gfx::AttributeFormat::Float4);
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
