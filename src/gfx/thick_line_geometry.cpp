#include "gfx/thick_line_geometry.h"

#include <cmath>

namespace mirq::gfx {
namespace {

constexpr float kMinW = 1e-6f;

}  // namespace

void ExpandPolyline(std::span<const D3DXVECTOR4> points, float widthPixels, int viewportWidth, int viewportHeight,
                    uint32_t argb, std::vector<LineVertex>& out) {
  out.clear();
  if (points.size() < 2 || viewportWidth <= 0 || viewportHeight <= 0 || widthPixels <= 0) return;
  const float halfW = viewportWidth * 0.5f, halfH = viewportHeight * 0.5f;
  out.reserve((points.size() - 1) * 6);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const D3DXVECTOR4& a = points[i];
    const D3DXVECTOR4& b = points[i + 1];
    if (a.w <= kMinW || b.w <= kMinW) continue;
    // Direction in pixels, then the half-width normal back in normalised device units.
    const float dx = (b.x / b.w - a.x / a.w) * halfW;
    const float dy = (b.y / b.w - a.y / a.w) * halfH;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0) continue;
    const float nx = -dy / length * (widthPixels * 0.5f) / halfW;
    const float ny = dx / length * (widthPixels * 0.5f) / halfH;
    // Offsets scale with w so that the width stays in pixels after the divide.
    auto at = [&](const D3DXVECTOR4& p, float side) {
      return LineVertex{p.x + side * nx * p.w, p.y + side * ny * p.w, p.z, p.w, argb};
    };
    const LineVertex a0 = at(a, -1), a1 = at(a, +1), b0 = at(b, -1), b1 = at(b, +1);
    out.insert(out.end(), {a0, a1, b1, a0, b1, b0});
  }
}

}  // namespace mirq::gfx
