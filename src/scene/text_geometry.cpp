#include "scene/text_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <bit>
#include <cstdint>
#include <unordered_map>

namespace mirq {
namespace {

using text::TextVertex;

constexpr int kSidePart = 0, kBandPart = 1, kBackPart = 2, kFrontPart = 3;
// Font objects are built flat: every vertex this close to the middle plane.
constexpr float kFlatDepth = 0.0001f;

struct Box {
  float lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
  float half(int axis) const { return (hi[axis] - lo[axis]) / 2; }
  // 0..1 across the box; 0 for a box without width.
  float across(int axis, float value) const {
    const float size = hi[axis] - lo[axis];
    return size > 0 ? (value - lo[axis]) / size : 0;
  }
};

Box BoxOf(const std::vector<TextVertex>& mesh) {
  Box box;
  bool first = true;
  for (const TextVertex& v : mesh) {
    const float p[3] = {v.x, v.y, v.z};
    for (int a = 0; a < 3; ++a) {
      box.lo[a] = first ? p[a] : std::min(box.lo[a], p[a]);
      box.hi[a] = first ? p[a] : std::max(box.hi[a], p[a]);
    }
    first = false;
  }
  return box;
}

// Vertices at one position are found by the bits of their coordinates (a title has tens of
// thousands: a hash keeps the rebuild within a frame).
using Key = std::array<uint32_t, 3>;
// + 0 makes -0 the same position as 0.
Key KeyOf(const TextVertex& v) {
  return {std::bit_cast<uint32_t>(v.x + 0.0f), std::bit_cast<uint32_t>(v.y + 0.0f), std::bit_cast<uint32_t>(v.z + 0.0f)};
}
struct KeyHash {
  size_t operator()(const Key& k) const {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t part : k) h = (h ^ part) * 1099511628211ull;
    return static_cast<size_t>(h);
  }
};

// One vertex of a font part as built, before centring: where it is, how it is lit, whether the
// shape moves it.
struct FontCorner {
  TextVertex vertex;
  float flag;
};

D3DXVECTOR3 FaceNormal(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
  const D3DXVECTOR3 u(b.x - a.x, b.y - a.y, b.z - a.z), v(c.x - a.x, c.y - a.y, c.z - a.z);
  return D3DXVECTOR3(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
}

void AddBand(const TextVertex* corners, std::vector<FontCorner>& band) {
  // The side triangle's edge on a cap, in the triangle's own order, keeps the band's triangles
  // facing the way that cap faces.
  for (int k = 0; k < 3; ++k) {
    const TextVertex& u = corners[k];
    const TextVertex& v = corners[(k + 1) % 3];
    if (u.z != v.z) continue;
    TextVertex capU = u, capV = v;
    capU.nx = capU.ny = capV.nx = capV.ny = 0;
    capU.nz = capV.nz = u.z < 0 ? -1.0f : 1.0f;
    band.insert(band.end(), {{capU, 1}, {capU, 0}, {capV, 0}, {capU, 1}, {capV, 0}, {capV, 1}});
    return;
  }
}

}  // namespace

MeshPart TextPart(const std::vector<TextVertex>& mesh) {
  const Box box = BoxOf(mesh);
  MeshPart part;
  part.plain.reserve(mesh.size());
  for (const TextVertex& v : mesh)
    part.plain.push_back({v.x - box.half(0), v.y - box.half(1), v.z - box.half(2), v.nx, v.ny, v.nz,
                          box.across(0, v.x), box.across(1, v.y)});
  part.vertexCount = static_cast<int>(part.plain.size());
  return part;
}

std::vector<MeshPart> FontParts(const std::vector<TextVertex>& mesh) {
  std::array<std::vector<FontCorner>, kFontPartCount> corners;
  std::unordered_map<Key, D3DXVECTOR3, KeyHash> normalSums;
  normalSums.reserve(mesh.size());
  for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
    const TextVertex* t = &mesh[i];
    const bool cap = t[0].z == t[1].z && t[1].z == t[2].z;
    auto& part = corners[cap ? (t[0].z < 0 ? kBackPart : kFrontPart) : kSidePart];
    for (int k = 0; k < 3; ++k) {
      part.push_back({t[k], cap ? 0.0f : 1.0f});
      normalSums[KeyOf(t[k])] += D3DXVECTOR3(t[k].nx, t[k].ny, t[k].nz);
    }
    if (!cap) AddBand(t, corners[kBandPart]);
  }

  const Box box = BoxOf(mesh);
  const float hx = box.half(0), hy = box.half(1), hz = box.half(2);
  std::vector<MeshPart> parts(kFontPartCount);
  for (int p = 0; p < kFontPartCount; ++p) {
    MeshPart& part = parts[static_cast<size_t>(p)];
    part.plain.reserve(corners[static_cast<size_t>(p)].size());
    part.auxiliary.reserve(corners[static_cast<size_t>(p)].size() * kFontShapeFloats);
    for (const FontCorner& c : corners[static_cast<size_t>(p)]) {
      const TextVertex& v = c.vertex;
      const float z = v.z + hz;
      const float u = std::clamp(box.across(0, v.x), 0.01f, 0.99f);
      const float w = std::clamp(1.0f - box.across(1, v.y), 0.01f, 0.99f);
      part.plain.push_back({v.x - hx, v.y - hy, z > 0 ? kFlatDepth : -kFlatDepth, v.nx, v.ny, v.nz, u, w});
      D3DXVECTOR3 average = normalSums[KeyOf(v)];
      D3DXVec3Normalize(&average, &average);
      part.auxiliary.insert(part.auxiliary.end(), {c.flag, average.x, average.y, average.z});
    }
    part.vertexCount = static_cast<int>(part.plain.size());
  }
  return parts;
}

void ShapeFontParts(const std::vector<MeshPart>& built, std::vector<MeshPart>& target, const FontShape& shape) {
  if (target.size() != built.size()) {
    target.clear();
    for (const MeshPart& part : built) target.push_back(CopyVertices(part));
  }
  for (size_t p = 0; p < built.size(); ++p) {
    const MeshPart& from = built[p];
    MeshPart& to = target[p];
    to.plain.assign(from.plain.begin(), from.plain.end());
    to.vertexCount = from.vertexCount;
    if (from.auxiliary.size() != from.plain.size() * kFontShapeFloats) continue;
    for (size_t k = 0; k < to.plain.size(); ++k) {
      MeshVertex& v = to.plain[k];
      const float* data = &from.auxiliary[k * kFontShapeFloats];
      const float away = v.z < 0 ? -1.0f : 1.0f;
      if (data[0] == 0) {
        v.z += away * shape.out;
        continue;
      }
      v.z += away * shape.ext;
      const float length = std::hypot(data[1], data[2]);
      if (length > 0) {
        v.x += shape.dev * data[1] / length;
        v.y += shape.dev * data[2] / length;
      }
    }
    if (p != static_cast<size_t>(kBandPart)) continue;
    // The bands tilt with the shape; a band without area keeps its cap's normal.
    for (size_t k = 0; k + 2 < to.plain.size(); k += 3) {
      MeshVertex* t = &to.plain[k];
      D3DXVECTOR3 n = FaceNormal(t[0], t[1], t[2]);
      if (D3DXVec3Length(&n) == 0) n = D3DXVECTOR3(0, 0, t[0].z < 0 ? -1.0f : 1.0f);
      D3DXVec3Normalize(&n, &n);
      for (int c = 0; c < 3; ++c) t[c].nx = n.x, t[c].ny = n.y, t[c].nz = n.z;
    }
  }
}

}  // namespace mirq
