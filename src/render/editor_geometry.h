// Geometry of the editor helpers: the floor grid, the camera body and outline, and the icons of
// lights and empty objects. Built once at start-up into vertex buffers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "mirq/MirqMath.h"
#include "scene/color_vertex.h"

namespace mirq {

constexpr uint32_t kGridColor = 0x77777777;
constexpr uint32_t kCameraBodyColor = 0x55777777;
constexpr uint32_t kIconColor = 0xFFFF0000;

// A 2n x 2n square of unit cells on y = 0 from x -n..n and z -0.5n..1.5n: 4n + 2 lines.
std::vector<ColorVertex> GridVertices(int halfCount);

std::array<ColorVertex, 4> CameraBodyVertices();
// The body quad from both sides.
std::array<uint16_t, 12> CameraBodyIndices();
// Four segments around the body, as pairs of points.
std::array<D3DXVECTOR3, 8> CameraOutlinePoints();

// Where each icon lies in the icon vertex buffer.
struct IconRange {
  uint32_t first;
  uint32_t count;
  bool strip;  // line strip, else line list
};
constexpr IconRange kDirectionalLightIcon{0, 8, true};
constexpr IconRange kSpotLightIcon{8, 18, false};
constexpr IconRange kPointLightIcon{26, 6, false};
constexpr IconRange kEmptyObjectIcon{32, 14, true};

// The 46 icon vertices, all in kIconColor.
constexpr size_t kIconVertexCount = 46;
std::array<ColorVertex, kIconVertexCount> IconVertices();

}  // namespace mirq
