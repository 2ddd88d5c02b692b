#include "render/editor_geometry.h"

namespace mirq {
namespace {

ColorVertex At(float x, float y, float z, uint32_t argb) { return {x, y, z, argb}; }

}  // namespace

std::vector<ColorVertex> GridVertices(int halfCount) {
  const float n = static_cast<float>(halfCount);
  std::vector<ColorVertex> vertices;
  vertices.reserve(static_cast<size_t>(8 * halfCount + 4));
  for (int i = 0; i <= 2 * halfCount; ++i) {
    float z = 1.5f * n - static_cast<float>(i);
    vertices.push_back(At(n, 0, z, kGridColor));
    vertices.push_back(At(-n, 0, z, kGridColor));
  }
  for (int i = 0; i <= 2 * halfCount; ++i) {
    float x = n - static_cast<float>(i);
    vertices.push_back(At(x, 0, 1.5f * n, kGridColor));
    vertices.push_back(At(x, 0, -0.5f * n, kGridColor));
  }
  return vertices;
}

std::array<ColorVertex, 4> CameraBodyVertices() {
  return {At(0, -0.5f, -2, kCameraBodyColor), At(0, 0.5f, -2, kCameraBodyColor), At(0, 0.5f, 0, kCameraBodyColor),
          At(0, -0.5f, 0, kCameraBodyColor)};
}

std::array<uint16_t, 12> CameraBodyIndices() { return {0, 1, 3, 1, 2, 3, 2, 0, 3, 2, 1, 0}; }

std::array<D3DXVECTOR3, 8> CameraOutlinePoints() {
  return {D3DXVECTOR3(0, -0.5f, -2), D3DXVECTOR3(0, 0.5f, -2), D3DXVECTOR3(0, 0.5f, -2), D3DXVECTOR3(0, 0.5f, 0),
          D3DXVECTOR3(0, 0.5f, 0),   D3DXVECTOR3(0, -0.5f, 0), D3DXVECTOR3(0, -0.5f, 0), D3DXVECTOR3(0, -0.5f, -2)};
}

std::array<ColorVertex, kIconVertexCount> IconVertices() {
  static constexpr float points[kIconVertexCount][3] = {
      // Arrow of a directional light, a strip.
      {0, 0, 0}, {0, 0.5f, -0.75f}, {0, -0.5f, -0.75f}, {0, 0, 0}, {-0.5f, 0, -0.75f}, {0.5f, 0, -0.75f}, {0, 0, 0},
      {0, 0, -3},
      // Cone of a spot light: four edges from the apex, the square of the base, the axis.
      {0, 0, 0}, {-0.5f, 0.5f, 0.75f}, {0, 0, 0}, {0.5f, 0.5f, 0.75f}, {0, 0, 0}, {0.5f, -0.5f, 0.75f}, {0, 0, 0},
      {-0.5f, -0.5f, 0.75f}, {-0.5f, 0.5f, 0.75f}, {0.5f, 0.5f, 0.75f}, {0.5f, 0.5f, 0.75f}, {0.5f, -0.5f, 0.75f},
      {0.5f, -0.5f, 0.75f}, {-0.5f, -0.5f, 0.75f}, {-0.5f, -0.5f, 0.75f}, {-0.5f, 0.5f, 0.75f}, {0, 0, 0}, {0, 0, 3},
      // Cross of a point light.
      {0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0.5f, 0}, {0, -0.5f, 0}, {0, 0, 0.5f}, {0, 0, -0.5f},
      // Octahedron of an empty object, a strip.
      {0, 0.15f, 0}, {-0.15f, 0, 0}, {0, -0.15f, 0}, {0.15f, 0, 0}, {0, 0.15f, 0}, {0, 0, 0.15f}, {0, -0.15f, 0},
      {0, 0, -0.15f}, {0, 0.15f, 0}, {-0.15f, 0, 0}, {0, 0, -0.15f}, {0.15f, 0, 0}, {0, 0, 0.15f}, {-0.15f, 0, 0},
  };
  std::array<ColorVertex, kIconVertexCount> vertices;
  for (size_t i = 0; i < kIconVertexCount; ++i) vertices[i] = At(points[i][0], points[i][1], points[i][2], kIconColor);
  return vertices;
}

}  // namespace mirq
