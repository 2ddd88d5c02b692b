#include "text/glyph_shape.h"

#include <cmath>

#include FT_OUTLINE_H

#include "text/glyph_outline.h"
#include "text/outline_fill.h"

namespace mirq::text {
namespace {

// Neighbouring edges closer than this in direction share a normal.
const double kSmoothCosine = std::cos(40.0 * 3.14159265358979 / 180.0);
// Synthetic styles: the stroke grows by 1/24 em; italics lean by 12 degrees.
constexpr double kEmboldenEm = 1.0 / 24.0;
constexpr double kSlant = 0.2126;

Point2 OutwardNormal(const Point2& a, const Point2& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return {0, 0};
  return {dy / length, -dx / length};
}

Point2 Blend(const Point2& m, const Point2& n) {
  const double x = m.x + n.x, y = m.y + n.y, length = std::hypot(x, y);
  return length == 0 ? n : Point2{x / length, y / length};
}

}  // namespace

std::vector<SideEdge> SideEdges(const std::vector<Contour>& boundary) {
  std::vector<SideEdge> sides;
  for (const Contour& c : boundary) {
    const size_t n = c.size();
    std::vector<Point2> normals(n);
    for (size_t i = 0; i < n; ++i) normals[i] = OutwardNormal(c[i], c[(i + 1) % n]);
    for (size_t i = 0; i < n; ++i) {
      const size_t next = (i + 1) % n, previous = (i + n - 1) % n;
      const Point2& own = normals[i];
      const auto shared = [&](const Point2& other) {
        return own.x * other.x + own.y * other.y > kSmoothCosine ? Blend(own, other) : own;
      };
      sides.push_back({c[i], c[next], shared(normals[previous]), shared(normals[next])});
    }
  }
  return sides;
}

bool MakeGlyphShape(FT_Face face, unsigned glyph, const GlyphStyle& style, GlyphShape& shape) {
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    return false;
  FT_Outline& outline = face->glyph->outline;
  const double em = face->units_per_EM;
  double advance = static_cast<double>(face->glyph->metrics.horiAdvance);
  if (style.embolden) {
    const FT_Pos strength = static_cast<FT_Pos>(std::lround(em * kEmboldenEm));
    FT_Outline_EmboldenXY(&outline, strength, strength);
    advance += static_cast<double>(strength);
  }
  if (style.slant) {
    FT_Matrix shear{0x10000, static_cast<FT_Fixed>(std::lround(kSlant * 0x10000)), 0, 0x10000};
    FT_Outline_Transform(&outline, &shear);
  }
  const FilledShape filled = FillContours(FlattenOutline(outline, 1.0 / em, style.deviation));
  shape.advance = advance / em;
  shape.capTriangles = filled.triangles;
  shape.sides = SideEdges(filled.boundary);
  return true;
}

}  // namespace mirq::text
