#include "render/edge_free_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "scene/effect_core.h"
#include "scene/mesh_data.h"
#include "scene/object_core.h"

namespace mirq {
namespace {

// The rectangle of a card in its object's space, at depth z.
struct Card {
  float x0, y0, x1, y1, z;
};

// Two triangles whose corners are the rectangle's and whose areas add up to it tile it. The
// rectangle is the vertices' own: the object's bounds carry a margin.
std::optional<Card> CardOf(const CObjectCore& object) {
  if (object.isSkinned() || object.ShapeFxCount() != 0 || object.kind() != CObjectCore::kMeshKind) return std::nullopt;
  const std::vector<MeshPart>& parts = object.workingParts();
  if (parts.size() != 1 || parts[0].plain.size() != 6) return std::nullopt;
  const std::vector<MeshVertex>& v = parts[0].plain;
  Card card{v[0].x, v[0].y, v[0].x, v[0].y, v[0].z};
  for (const MeshVertex& vertex : v) {
    if (vertex.z != card.z) return std::nullopt;
    card.x0 = std::min(card.x0, vertex.x), card.x1 = std::max(card.x1, vertex.x);
    card.y0 = std::min(card.y0, vertex.y), card.y1 = std::max(card.y1, vertex.y);
  }
  const float width = card.x1 - card.x0, height = card.y1 - card.y0;
  if (width <= 0 || height <= 0) return std::nullopt;
  auto atCorner = [&](const MeshVertex& p) {
    return (p.x == card.x0 || p.x == card.x1) && (p.y == card.y0 || p.y == card.y1);
  };
  float area = 0;
  for (size_t t = 0; t < 6; t += 3) {
    const MeshVertex &a = v[t], &b = v[t + 1], &c = v[t + 2];
    if (!atCorner(a) || !atCorner(b) || !atCorner(c)) return std::nullopt;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  if (std::fabs(area - width * height) > 1e-4f * width * height) return std::nullopt;
  return card;
}

// Where the card's vertices fall in the target, when its rectangle faces the camera (one depth)
// and holds the frame, shrunk by half a pixel, inside it.
std::optional<std::array<WindowVertex, 6>> CoveringVertices(const CObjectCore& object, const Card& card,
                                                           const D3DXMATRIX& viewProjection, float width,
                                                           float height) {
  const D3DXMATRIX toClip = object.WorldMatrix() * viewProjection;
  auto toScreen = [&](float x, float y, float z) -> std::optional<D3DXVECTOR3> {
    const D3DXVECTOR3 corner{x, y, z};
    D3DXVECTOR4 clip;
    D3DXVec3Transform(&clip, &corner, &toClip);
    if (clip.w <= 0) return std::nullopt;
    return D3DXVECTOR3{clip.x / clip.w, clip.y / clip.w, clip.z / clip.w};
  };
  std::array<D3DXVECTOR3, 4> screen;
  const std::array<std::array<float, 2>, 4> rectangle = {
      {{card.x0, card.y0}, {card.x1, card.y0}, {card.x1, card.y1}, {card.x0, card.y1}}};
  for (size_t i = 0; i < 4; ++i) {
    const auto corner = toScreen(rectangle[i][0], rectangle[i][1], card.z);
    if (!corner) return std::nullopt;
    screen[i] = *corner;
  }
  for (size_t i = 1; i < 4; ++i)
    if (std::fabs(screen[i].z - screen[0].z) > 1e-6f) return std::nullopt;
  // Every corner of the frame inside the convex quad: on the same side of each of its edges.
  const float insetX = 1 - 1 / width, insetY = 1 - 1 / height;
  const std::array<std::array<float, 2>, 4> frame = {
      {{-insetX, -insetY}, {insetX, -insetY}, {insetX, insetY}, {-insetX, insetY}}};
  for (const auto& point : frame) {
    int sign = 0;
    for (size_t i = 0; i < 4; ++i) {
      const D3DXVECTOR3 &a = screen[i], &b = screen[(i + 1) % 4];
      const float cross = (b.x - a.x) * (point[1] - a.y) - (b.y - a.y) * (point[0] - a.x);
      const int side = cross > 0 ? 1 : cross < 0 ? -1 : 0;
      if (side == 0) continue;
      if (sign != 0 && side != sign) return std::nullopt;
      sign = side;
    }
  }
  // The target's top row is clip y = +1.
  std::array<WindowVertex, 6> window;
  const std::vector<MeshVertex>& v = object.workingParts()[0].plain;
  for (size_t i = 0; i < window.size(); ++i) {
    const auto at = toScreen(v[i].x, v[i].y, v[i].z);
    if (!at) return std::nullopt;
    window[i] = {(at->x + 1) / 2 * width, (1 - at->y) / 2 * height, at->z, v[i].u, v[i].v};
  }
  return window;
}

}  // namespace

std::optional<std::vector<CoveringCard>> CoveringCards(const FrameContext& frame) {
  if (frame.view != 0) return std::nullopt;
  const D3DXMATRIX viewProjection = frame.viewMatrix * frame.projection;
  std::vector<CoveringCard> cards;
  for (const auto& object : frame.effect.objects()) {
    if (object->isNull() || !object->program() || object->currentAlpha() <= 0) continue;
    const std::optional<Card> card = CardOf(*object);
    if (!card) return std::nullopt;
    const auto vertices = CoveringVertices(*object, *card, viewProjection, frame.width, frame.height);
    if (!vertices) return std::nullopt;
    cards.push_back({object.get(), *vertices});
  }
  if (cards.empty()) return std::nullopt;
  return cards;
}

}  // namespace mirq
