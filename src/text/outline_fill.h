// The filled area of a glyph's contours under the nonzero rule (overlapping strokes merge, as
// many Chinese fonts draw them): its boundary as simple polygons and triangles that cover it.
#pragma once

#include <vector>

#include "text/outline_types.h"

namespace mirq::text {

struct FilledShape {
  // Outer polygons counter-clockwise, holes clockwise (y up).
  std::vector<Contour> boundary;
  // Three points a triangle, each counter-clockwise, made only of boundary points.
  std::vector<Point2> triangles;
};

// Empty when the tessellator refuses the contours.
FilledShape FillContours(const std::vector<Contour>& contours);

}  // namespace mirq::text
