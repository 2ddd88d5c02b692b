// Plane geometry of glyph outlines, in em units (the face's em square is 1 high).
#pragma once

#include <vector>

namespace mirq::text {

struct Point2 {
  double x = 0, y = 0;
  bool operator==(const Point2&) const = default;
};

// A closed polygon: the last point joins the first and is not repeated.
using Contour = std::vector<Point2>;

}  // namespace mirq::text
