// A FreeType outline as closed polygons: lines kept, quadratic and cubic curves cut into
// segments that stay within deviation of the curve.
#pragma once

#include <vector>

#include <ft2build.h>
#include FT_OUTLINE_H

#include "text/outline_types.h"

namespace mirq::text {

// scale turns outline units into em units; deviation is in em units. Repeated points and
// contours with fewer than three points are dropped.
std::vector<Contour> FlattenOutline(FT_Outline& outline, double scale, double deviation);

}  // namespace mirq::text
