// Thick lines as triangles: every segment of a polyline becomes a quad a given number of
// pixels wide on screen, whatever its depth. No GL involved.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "mirq/MirqMath.h"

namespace mirq::gfx {

struct LineVertex {
  float x, y, z, w;  // clip space
  uint32_t argb;
};

// points are clip-space positions of a polyline on a viewport of the given pixel size.
// Segments touching or behind the eye plane (w <= 0) and zero-length ones are left out.
// Replaces the content of out, whose storage is reused: a warm caller allocates nothing.
void ExpandPolyline(std::span<const D3DXVECTOR4> points, float widthPixels, int viewportWidth, int viewportHeight,
                    uint32_t argb, std::vector<LineVertex>& out);

}  // namespace mirq::gfx
