#include "render/texture_footprint.h"

#include <algorithm>
#include <cmath>

namespace mirq {
namespace {

struct Vec3 {
  double x, y, z;
};

Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(const Vec3& a, const Vec3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

Vec3 ViewPoint(const MeshVertex& v, const D3DXMATRIX& m) {
  return {v.x * m._11 + v.y * m._21 + v.z * m._31 + m._41, v.x * m._12 + v.y * m._22 + v.z * m._32 + m._42,
          v.x * m._13 + v.y * m._23 + v.z * m._33 + m._43};
}

struct Texel {
  double u, v;
};

Texel TexelPoint(const MeshVertex& v, const TextureOnScreen& view) {
  const D3DXMATRIX& m = view.textureMatrix;
  return {(v.u * m._11 + v.v * m._21 + m._41) * view.textureWidth, (v.u * m._12 + v.v * m._22 + m._42) * view.textureHeight};
}

// The focal lengths in pixels of a perspective projection without skew or off-centre shift.
bool FocalLengths(const TextureOnScreen& view, double& fx, double& fy) {
  const D3DXMATRIX& p = view.projection;
  const bool centred = p._12 == 0 && p._13 == 0 && p._21 == 0 && p._23 == 0 && p._31 == 0 && p._32 == 0 &&
                       p._41 == 0 && p._42 == 0 && p._14 == 0 && p._24 == 0 && p._34 == 1 && p._44 == 0;
  fx = 0.5 * view.targetWidth * p._11;
  fy = 0.5 * view.targetHeight * p._22;
  return centred && fx > 0 && fy > 0;
}

// The largest stretch of the map from the triangle's plane to texels, squared: the larger
// eigenvalue of T Gram^-1 T^T, T the texel steps and Gram the dot products of the two edges.
// Negative for a triangle without area.
double LargestStretchSquared(const Vec3& e1, const Vec3& e2, const Texel& t1, const Texel& t2) {
  const double a = Dot(e1, e1), b = Dot(e1, e2), c = Dot(e2, e2);
  const double det = a * c - b * b;
  if (!(det > 0)) return -1;
  auto form = [&](double p1, double p2, double q1, double q2) { return (c * p1 * q1 - b * (p1 * q2 + p2 * q1) + a * p2 * q2) / det; };
  const double muu = form(t1.u, t2.u, t1.u, t2.u), mvv = form(t1.v, t2.v, t1.v, t2.v), muv = form(t1.u, t2.u, t1.v, t2.v);
  const double half = 0.5 * (muu + mvv);
  return half + std::sqrt(std::max(0.0, half * half - (muu * mvv - muv * muv)));
}

}  // namespace

bool ShowsTextureMagnified(std::span<const MeshVertex> triangles, const TextureOnScreen& view) {
  double fx = 0, fy = 0;
  if (!FocalLengths(view, fx, fy)) return false;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec3 p[3] = {ViewPoint(triangles[i], view.worldView), ViewPoint(triangles[i + 1], view.worldView),
                       ViewPoint(triangles[i + 2], view.worldView)};
    const Texel t[3] = {TexelPoint(triangles[i], view), TexelPoint(triangles[i + 1], view),
                        TexelPoint(triangles[i + 2], view)};
    const Vec3 e1 = p[1] - p[0], e2 = p[2] - p[0];
    const double stretch2 =
        LargestStretchSquared(e1, e2, {t[1].u - t[0].u, t[1].v - t[0].v}, {t[2].u - t[0].u, t[2].v - t[0].v});
    if (stretch2 < 0) continue;  // no area: no pixels
    const Vec3 n = Cross(e1, e2);
    const double length = std::sqrt(Dot(n, n));
    const double h = std::abs(Dot(n, p[0])) / length;
    double zMax = 0, rMax = 0;
    for (const Vec3& q : p) {
      zMax = std::max(zMax, q.z);
      rMax = std::max(rMax, std::sqrt(Dot(q, q)));
    }
    if (zMax <= 0) continue;  // behind the eye: clipped away
    if (!(h > 0)) return false;  // seen edge-on from the eye
    const double stretch = std::sqrt(stretch2);
    const double alongX = stretch * zMax / fx * (1 + std::abs(n.x) / length * rMax / h);
    const double alongY = stretch * zMax / fy * (1 + std::abs(n.y) / length * rMax / h);
    if (!(alongX <= 1 && alongY <= 1)) return false;
  }
  return true;
}

}  // namespace mirq
