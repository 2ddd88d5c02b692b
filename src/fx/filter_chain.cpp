#include "fx/filter_chain.h"

#include "fx/fx_type_table.h"
#include "gfx/device.h"
#include "gfx/effect.h"
#include "gfx/render_target.h"

namespace mirq {
namespace {

struct QuadVertex {
  float x, y, z, w;  // clip space
  float u, v;
};

// The whole target, top row at clip y = +1 showing texture row v = 0.
constexpr QuadVertex kQuad[] = {
    {-1, -1, 0, 1, 0, 1}, {-1, 1, 0, 1, 0, 0}, {1, -1, 0, 1, 1, 1}, {1, 1, 0, 1, 1, 0}};

const gfx::VertexLayout& QuadLayout() {
  static const gfx::VertexLayout layout = [] {
    gfx::VertexLayout l;
    l.Add(gfx::VertexSemantic::Position, gfx::AttributeFormat::Float4)
        .Add(gfx::VertexSemantic::TexCoord0, gfx::AttributeFormat::Float2);
    return l;
  }();
  return layout;
}

}  // namespace

FilterChain::FilterChain() = default;
FilterChain::~FilterChain() = default;

gfx::RenderTarget* FilterChain::Target(size_t index) {
  if (!targets_[index])
    targets_[index] = gfx::RenderTarget::Create({.width = width_, .height = height_, .noDepth = true}, nullptr);
  return targets_[index].get();
}

void FilterChain::Run(gfx::Device& device, FilterEffectSource& effects,
                      std::span<const std::unique_ptr<CBaseFxCore>> filters, const gfx::Texture* input,
                      float progress) {
  outcome_ = Outcome::kInput;
  if (filters.empty() || !input) return;
  if (input->width() != width_ || input->height() != height_) {
    for (auto& target : targets_) target.reset();
    width_ = input->width();
    height_ = input->height();
  }
  gfx::RenderTarget* const before = device.renderTarget();
  const gfx::Texture* current = input;
  drawn_ = nullptr;
  size_t next = 0;
  for (const auto& fx : filters) {
    const _FxTypeInfo* row = FxTypeRow(fx->type());
    gfx::Effect* effect = row ? effects.SharedEffect(row->resource) : nullptr;
    const char* technique = fx->GetFragmentName();
    if (!effect) {
      outcome_ = Outcome::kFailed;
      break;
    }
    // A mode without a technique draws nothing.
    if (!technique || !effect->SetTechnique(technique)) continue;
    fx->SetFilterParam(*effect, *current, progress);
    if (fx->PassesThrough()) continue;
    gfx::RenderTarget* target = Target(next);
    if (!target) {
      outcome_ = Outcome::kFailed;
      break;
    }
    // No clear: the pass writes every texel of the target, alpha included, without blending.
    device.SetRenderTarget(target);
    const int passes = effect->Begin();
    for (int pass = 0; pass < passes; ++pass) {
      effect->BeginPass(pass);
      device.Draw({.primitive = gfx::Primitive::TriangleStrip, .layout = &QuadLayout(), .vertexData = kQuad,
                   .vertexDataBytes = sizeof kQuad, .count = 4});
    }
    effect->End();
    current = &target->texture();
    drawn_ = target;
    outcome_ = Outcome::kDrawn;
    next ^= 1;
  }
  device.SetRenderTarget(before);
}

const gfx::Texture* FilterChain::Apply(const gfx::Texture* input) const {
  switch (outcome_) {
    case Outcome::kDrawn: return &drawn_->texture();
    case Outcome::kFailed: return nullptr;
    default: return input;
  }
}

}  // namespace mirq
