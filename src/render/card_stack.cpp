#include "render/card_stack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "gfx/render_target.h"
#include "gfx/texture.h"
#include "render/part_material.h"
#include "render/shared_resources.h"
#include "scene/material_core.h"
#include "scene/object_core.h"

namespace mirq {
namespace {

constexpr size_t kMostCards = 4;
constexpr size_t kMostPlainCards = 2;  // the stacks with entries of their own

// Card k's uniforms as the shader names them: written every frame, so not put together each time.
struct CardUniforms {
  const char* colour;
  const char* cutOut;
  const char* look;
  const char* picture;
};
constexpr std::array<CardUniforms, kMostCards> kCardUniforms = {{{"cardColour0", "cardCutOut0", "cardLook0", "card0"},
                                                                 {"cardColour1", "cardCutOut1", "cardLook1", "card1"},
                                                                 {"cardColour2", "cardCutOut2", "cardLook2", "card2"},
                                                                 {"cardColour3", "cardCutOut3", "cardLook3", "card3"}}};
constexpr float kDepthSteps = 16777215.0f;  // of the 24-bit depth buffer
constexpr float kClearDepth = 1.0f;

// A corner of the quad that covers the target: clip position, then the texture coordinate of
// every card there.
struct QuadCorner {
  float x, y, z, w;
  std::array<float, 2 * kMostCards> at;
};

const gfx::VertexLayout& QuadLayout() {
  static const gfx::VertexLayout layout = [] {
    gfx::VertexLayout l;
    l.Add(gfx::VertexSemantic::Position, gfx::AttributeFormat::Float4)
        .Add(gfx::VertexSemantic::TexCoord0, gfx::AttributeFormat::Float4)
        .Add(gfx::VertexSemantic::TexCoord1, gfx::AttributeFormat::Float4);
    return l;
  }();
  return layout;
}

// The rows of the affine map from window position to texture coordinate.
struct TextureRows {
  D3DXVECTOR3 s, t;
};

// The map through the card's first triangle; nothing when the other vertices do not follow it
// (a picture mapped unevenly over the card) or the triangle has no area.
std::optional<TextureRows> WindowToTexture(const std::array<WindowVertex, 6>& v) {
  const WindowVertex &a = v[0], &b = v[1], &c = v[2];
  const float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (std::fabs(det) < 1e-3f) return std::nullopt;
  // Solves value(x, y) = p x + q y + r through the three corners.
  auto row = [&](float va, float vb, float vc) {
    const float p = ((vb - va) * (c.y - a.y) - (vc - va) * (b.y - a.y)) / det;
    const float q = ((vc - va) * (b.x - a.x) - (vb - va) * (c.x - a.x)) / det;
    return D3DXVECTOR3(p, q, va - p * a.x - q * a.y);
  };
  const TextureRows rows{row(a.u, b.u, c.u), row(a.v, b.v, c.v)};
  for (const WindowVertex& w : v) {
    const float u = rows.s.x * w.x + rows.s.y * w.y + rows.s.z, t = rows.t.x * w.x + rows.t.y * w.y + rows.t.z;
    if (std::fabs(u - w.u) > 1e-4f || std::fabs(t - w.v) > 1e-4f) return std::nullopt;
  }
  return rows;
}

// Whether the faces the part draws include the one the card turns to the camera: on screen,
// clockwise is the front.
bool ShowsItsFace(const std::array<WindowVertex, 6>& v, RENDER_FACE face) {
  auto clockwise = [&](size_t i) {
    const WindowVertex &a = v[i], &b = v[i + 1], &c = v[i + 2];
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y) > 0;
  };
  if (clockwise(0) != clockwise(3)) return false;
  if (face == RENDER_BOTH) return true;
  return clockwise(0) == (face == RENDER_FRONT);
}

// The texture transform composed into the window map: t' = (t, 0, 1) * M.
TextureRows Transformed(const TextureRows& rows, const D3DXMATRIX& m) {
  auto through = [&](int column) {
    return D3DXVECTOR3(rows.s.x * m.m[0][column] + rows.t.x * m.m[1][column],
                       rows.s.y * m.m[0][column] + rows.t.y * m.m[1][column],
                       rows.s.z * m.m[0][column] + rows.t.z * m.m[1][column] + m.m[3][column]);
  };
  return {through(0), through(1)};
}

struct StackValues {
  std::array<TextureRows, kMostCards> map{};
  std::array<D3DXVECTOR4, kMostCards> colour{}, cutOut{}, look{};
  std::array<const gfx::Texture*, kMostCards> texture{};
  std::array<gfx::SamplerDesc, kMostCards> sampler{};
  // The stack needs the general entry: a card without a picture, or one whose cut-out, discarded
  // pixels or depth test may change a pixel, or more cards than the common entries take.
  bool checked = false;
  bool texelForTexel = true;  // every picture lies texel for texel on the target's pixels
};

float At(const D3DXVECTOR3& row, float x, float y) { return row.x * x + row.y * y + row.z; }

// Whether the cut-out keeps every pixel centre of the target: the map is affine, so the
// centres' texture coordinates are extreme at the corners.
bool CutOutKeepsAll(const TextureRows& map, const D3DXVECTOR4& cut, float width, float height) {
  constexpr float kMargin = 1e-5f;
  for (const float x : {0.5f, width - 0.5f})
    for (const float y : {0.5f, height - 0.5f}) {
      const float s = At(map.s, x, y), t = At(map.t, x, y);
      if (t < cut.x + kMargin || t > cut.y - kMargin || s < cut.z + kMargin || s > cut.w - kMargin) return false;
    }
  return true;
}

// Whether the picture's texels fall on the target's pixels: every pixel centre maps to its
// texel's centre, to a thousandth of a texel, so that filtering reads that texel alone.
bool TexelForTexel(const TextureRows& map, const gfx::Texture& picture, float width, float height) {
  if (picture.width() != static_cast<int>(width) || picture.height() != static_cast<int>(height)) return false;
  constexpr float kSlip = 1e-3f;
  for (const float x : {0.5f, width - 0.5f})
    for (const float y : {0.5f, height - 0.5f})
      if (std::fabs(At(map.s, x, y) * width - x) > kSlip || std::fabs(At(map.t, x, y) * height - y) > kSlip)
        return false;
  return true;
}

bool AddCard(const FrameContext& frame, const CoveringCard& card, size_t k, float nearest, StackValues& values) {
  CObjectCore& object = *card.object;
  if (object.lightState != 0 || object.selected || object.materialCount() != 1) return false;
  CMaterialCore* material = object.Material(0);
  if (!material || !ShowsItsFace(card.vertices, material->renderFace)) return false;
  const std::optional<TextureRows> rows = WindowToTexture(card.vertices);
  if (!rows) return false;
  material->UpdateMaterial(frame.progress);
  const PartLook look = LookOfPart(frame, object, *material, 0);
  if (look.useTexture && !look.texture) return false;
  values.map[k] = Transformed(*rows, look.textureMatrix);
  // The colour is clamped as the target clamps what a pixel writes.
  values.colour[k] = look.useTexture ? D3DXVECTOR4(0, 0, 0, 0)
                                     : D3DXVECTOR4(std::clamp(look.diffuse.x + look.ambient.x, 0.0f, 1.0f),
                                                   std::clamp(look.diffuse.y + look.ambient.y, 0.0f, 1.0f),
                                                   std::clamp(look.diffuse.z + look.ambient.z, 0.0f, 1.0f), 1);
  const float depth = std::round(std::clamp(card.vertices[0].depth, 0.0f, 1.0f) * kDepthSteps);
  values.look[k] = D3DXVECTOR4(look.alpha, depth, look.useTexture ? 1.0f : 0.0f, 0);
  values.cutOut[k] = look.cutOut;
  values.texture[k] = look.texture;
  values.sampler[k] = look.sampler;
  // A picture nearer than every card before it, opaque at most and uncut, is blended everywhere.
  values.checked = values.checked || !look.useTexture || !(depth < nearest) || look.alpha > 1 ||
                   !CutOutKeepsAll(values.map[k], look.cutOut, frame.width, frame.height);
  values.texelForTexel = values.texelForTexel &&
                         (!look.useTexture || TexelForTexel(values.map[k], *look.texture, frame.width, frame.height));
  return true;
}

std::array<QuadCorner, 4> Corners(const StackValues& values, float width, float height) {
  // Clip x, y and the window position there: the top row is clip y = +1.
  const std::array<std::array<float, 4>, 4> corners = {
      {{-1, -1, 0, height}, {-1, 1, 0, 0}, {1, -1, width, height}, {1, 1, width, 0}}};
  std::array<QuadCorner, 4> quad{};
  for (size_t i = 0; i < quad.size(); ++i) {
    const auto& [x, y, windowX, windowY] = corners[i];
    quad[i] = {x, y, 0, 1, {}};
    for (size_t k = 0; k < kMostCards; ++k) {
      quad[i].at[2 * k] = At(values.map[k].s, windowX, windowY);
      quad[i].at[2 * k + 1] = At(values.map[k].t, windowX, windowY);
    }
  }
  return quad;
}

D3DXVECTOR4 Colour(uint32_t argb) {
  return D3DXVECTOR4(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
                     ((argb >> 24) & 0xFF) / 255.0f);
}

}  // namespace

bool DrawCardStack(const FrameContext& frame, std::span<const CoveringCard> cards, uint32_t background) {
  gfx::Effect* effect = frame.shared.cardStackEffect();
  if (!effect || cards.empty() || cards.size() > kMostCards) return false;
  StackValues values;
  float nearest = kClearDepth * kDepthSteps;
  for (size_t k = 0; k < cards.size(); ++k) {
    if (!AddCard(frame, cards[k], k, nearest, values)) return false;
    nearest = std::min(nearest, values.look[k].y);
  }
  values.checked = values.checked || cards.size() > kMostPlainCards;
  const gfx::RenderTarget* target = frame.device.renderTarget();
  const std::string technique =
      values.checked ? "CardStackChecked"
                     : std::string("CardStack") + (values.texelForTexel ? "Texels" : "Pictures") +
                           (target && !target->opaque() ? "Keyed" : "");
  if (!effect->SetTechnique(technique + std::to_string(cards.size()))) return false;
  for (const CoveringCard& card : cards) card.object->viewProjection = frame.viewMatrix * frame.projection;
  for (size_t k = 0; k < cards.size(); ++k) {
    const CardUniforms& names = kCardUniforms[k];
    effect->SetVector(names.colour, values.colour[k]);
    effect->SetVector(names.cutOut, values.cutOut[k]);
    effect->SetVector(names.look, values.look[k]);
    effect->SetTexture(names.picture, values.texture[k], values.sampler[k]);
  }
  effect->SetVector("cardBackground", Colour(background));
  effect->SetFloat("cardClearDepth", kClearDepth * kDepthSteps);
  const std::array<QuadCorner, 4> quad = Corners(values, frame.width, frame.height);
  const int passes = effect->Begin();
  for (int pass = 0; pass < passes; ++pass) {
    effect->BeginPass(pass);
    frame.device.Draw({.primitive = gfx::Primitive::TriangleStrip, .layout = &QuadLayout(), .vertexData = quad.data(),
                       .vertexDataBytes = sizeof quad, .count = 4});
  }
  effect->End();
  return true;
}

}  // namespace mirq
