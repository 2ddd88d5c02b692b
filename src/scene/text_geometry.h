// The parts of text objects, made from a text mesh (text/text_mesh_builder.h).
//
// A 3D text object has one part. A font object has four: the side walls (0), bands along the
// side walls' edges (1), the back caps (2) and the front caps (3); every vertex carries four
// floats of shape data (a flag, 1 for the vertices the shape moves, and the normal averaged
// over all vertices at its position). The shape — ext, dev, out — thickens, deepens and
// emboldens the letters: out moves the caps away from the middle plane, ext the side walls,
// dev pushes the side walls outward, and the bands close the gaps this opens. At 0, 0, 0 the
// parts are the geometry as built and the bands have no area.
#pragma once

#include <vector>

#include "scene/mesh_data.h"
#include "text/text_mesh_builder.h"

namespace mirq {

struct FontShape {
  float ext = 0;
  float dev = 0;
  float out = 0;
};

constexpr int kFontPartCount = 4;
constexpr size_t kFontShapeFloats = 4;  // per vertex: flag, averaged normal x, y, z

// One part: the vertices less the half extents of their box, texture coordinates over the box.
MeshPart TextPart(const std::vector<text::TextVertex>& mesh);
// Four parts, centred in depth and flattened onto the middle plane.
std::vector<MeshPart> FontParts(const std::vector<text::TextVertex>& mesh);
// target = built under shape. target has built's sizes after the first call and is rewritten in
// place afterwards.
void ShapeFontParts(const std::vector<MeshPart>& built, std::vector<MeshPart>& target, const FontShape& shape);

}  // namespace mirq
