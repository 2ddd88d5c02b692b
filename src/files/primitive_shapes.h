// Triangle lists of the built-in shapes, as object files store them. Front faces are clockwise
// as a viewer outside sees them, normals point out, and every shape is centred on the origin.
#pragma once

#include <string>
#include <vector>

#include "scene/mesh_data.h"

namespace mirq {

// Six faces, each a grid of columns x rows cells; the front face looks at -z.
std::vector<MeshVertex> BoxVertices(int columns, int rows, float sizeX, float sizeY, float sizeZ);
// A latitude/longitude grid: columns around (at least 3), rows from top to bottom (at least 2),
// sizes the diameters along each axis. The picture's middle faces -z.
std::vector<MeshVertex> SphereVertices(int columns, int rows, float sizeX, float sizeY, float sizeZ);
// Cells a side of a shape may have: a box of 256 x 256 already takes 2.4 million vertices.
inline constexpr int kMaxShapeCells = 256;

// "plane" (sizeZ unused), "box" or "sphere"; empty for another name, too few cells or more
// than kMaxShapeCells a side.
std::vector<MeshVertex> ShapeVertices(const std::wstring& shape, int columns, int rows, float sizeX, float sizeY,
                                      float sizeZ);

}  // namespace mirq
