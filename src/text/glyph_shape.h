// One glyph ready to be extruded: its advance, the triangles of its caps and the edges of its
// side walls with their normals, all in em units with the pen at the origin.
#pragma once

#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "text/outline_types.h"

namespace mirq::text {

// One edge of a boundary polygon. The glyph's inside is on its left; the normals point out,
// one at each end: shared with the neighbouring edge where the outline bends gently, so that
// curves look round and corners stay sharp.
struct SideEdge {
  Point2 a, b;
  Point2 normalA, normalB;
};

struct GlyphShape {
  double advance = 0;
  std::vector<Point2> capTriangles;  // counter-clockwise, three points each
  std::vector<SideEdge> sides;
};

struct GlyphStyle {
  double deviation = 0.001;  // em units
  bool embolden = false;     // the face has no bold of its own
  bool slant = false;        // the face has no italic of its own
};

// Loads glyph of face unscaled and builds its shape; false when FreeType cannot load it as
// an outline.
bool MakeGlyphShape(FT_Face face, unsigned glyph, const GlyphStyle& style, GlyphShape& shape);

// The sides of the boundary polygons of a filled shape.
std::vector<SideEdge> SideEdges(const std::vector<Contour>& boundary);

}  // namespace mirq::text
