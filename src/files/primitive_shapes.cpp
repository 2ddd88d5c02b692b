#include "files/primitive_shapes.h"

#include <cmath>
#include <numbers>

#include "files/object_file_writer.h"

namespace mirq {
namespace {

struct Axis {
  float x, y, z;
};

// One box face: its centre, and the directions right and up of a viewer looking at it from
// outside, so right x up points into the box.
struct Face {
  Axis centre, right, up, normal;
  float width, height;
};

// The two triangles of a grid cell, clockwise from outside when right and up are as the viewer
// sees them.
template <typename At>
void AppendCell(std::vector<MeshVertex>& out, At at, int column, int row) {
  MeshVertex topLeft = at(column, row), topRight = at(column + 1, row);
  MeshVertex bottomLeft = at(column, row + 1), bottomRight = at(column + 1, row + 1);
  out.insert(out.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

void AppendFace(std::vector<MeshVertex>& out, const Face& f, int columns, int rows) {
  auto at = [&](int column, int row) {
    const float u = static_cast<float>(column) / static_cast<float>(columns);
    const float v = static_cast<float>(row) / static_cast<float>(rows);
    const float a = (u - 0.5f) * f.width, b = (0.5f - v) * f.height;
    return MeshVertex{f.centre.x + a * f.right.x + b * f.up.x, f.centre.y + a * f.right.y + b * f.up.y,
                      f.centre.z + a * f.right.z + b * f.up.z, f.normal.x, f.normal.y, f.normal.z, u, v};
  };
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) AppendCell(out, at, column, row);
}

}  // namespace

std::vector<MeshVertex> BoxVertices(int columns, int rows, float sizeX, float sizeY, float sizeZ) {
  std::vector<MeshVertex> vertices;
  if (columns < 1 || rows < 1) return vertices;
  const float x = sizeX / 2, y = sizeY / 2, z = sizeZ / 2;
  const Face faces[] = {
      {{0, 0, -z}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, sizeX, sizeY},   // front
      {{0, 0, z}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, sizeX, sizeY},    // back
      {{x, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, sizeZ, sizeY},     // right
      {{-x, 0, 0}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}, sizeZ, sizeY},  // left
      {{0, y, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, sizeX, sizeZ},     // top
      {{0, -y, 0}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0}, sizeX, sizeZ},  // bottom
  };
  vertices.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows) * 36);
  for (const Face& face : faces) AppendFace(vertices, face, columns, rows);
  return vertices;
}

std::vector<MeshVertex> SphereVertices(int columns, int rows, float sizeX, float sizeY, float sizeZ) {
  std::vector<MeshVertex> vertices;
  if (columns < 3 || rows < 2) return vertices;
  const float rx = sizeX / 2, ry = sizeY / 2, rz = sizeZ / 2;
  constexpr float pi = std::numbers::pi_v<float>;
  auto at = [&](int column, int row) {
    const float u = static_cast<float>(column) / static_cast<float>(columns);
    const float v = static_cast<float>(row) / static_cast<float>(rows);
    // Longitude 0 faces -z and grows to the right of a viewer there; latitude from the top.
    // The last column is the first one again and the poles are points: neighbouring cells
    // then share their corners bit for bit, which is what keeps the rasteriser from leaving
    // a crack between them (sin(pi) is not 0 in floats).
    const float longitude = (static_cast<float>(column % columns) / static_cast<float>(columns) - 0.5f) * 2 * pi;
    const float latitude = v * pi;
    const bool pole = row == 0 || row == rows;
    const float ring = pole ? 0 : std::sin(latitude);
    const float ux = ring * std::sin(longitude), uy = pole ? (row == 0 ? 1.0f : -1.0f) : std::cos(latitude);
    const float uz = -ring * std::cos(longitude);
    // The normal of an ellipsoid at the point scaled from the unit sphere.
    float nx = rx > 0 ? ux / rx : 0, ny = ry > 0 ? uy / ry : 0, nz = rz > 0 ? uz / rz : 0;
    const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (length > 0) nx /= length, ny /= length, nz /= length;
    return MeshVertex{rx * ux, ry * uy, rz * uz, nx, ny, nz, u, v};
  };
  vertices.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows - 1) * 6);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // The cells at the poles are triangles: their pole edge has no length.
      MeshVertex topLeft = at(column, row), topRight = at(column + 1, row);
      MeshVertex bottomLeft = at(column, row + 1), bottomRight = at(column + 1, row + 1);
      if (row > 0) vertices.insert(vertices.end(), {topLeft, topRight, bottomRight});
      if (row < rows - 1) vertices.insert(vertices.end(), {topLeft, bottomRight, bottomLeft});
    }
  }
  return vertices;
}

std::vector<MeshVertex> ShapeVertices(const std::wstring& shape, int columns, int rows, float sizeX, float sizeY,
                                      float sizeZ) {
  if (columns > kMaxShapeCells || rows > kMaxShapeCells) return {};
  if (shape == L"plane") return PlaneVertices(columns, rows, sizeX, sizeY);
  if (shape == L"box") return BoxVertices(columns, rows, sizeX, sizeY, sizeZ);
  if (shape == L"sphere") return SphereVertices(columns, rows, sizeX, sizeY, sizeZ);
  return {};
}

}  // namespace mirq
