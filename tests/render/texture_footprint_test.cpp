// Whether a draw shows its picture magnified everywhere: named cases, and against texel steps
// measured one pixel apart on random triangles.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "render/magnification_cache.h"
#include "render/texture_footprint.h"

namespace {

using mirq::TextureOnScreen;

D3DXMATRIX Identity() {
  D3DXMATRIX m;
  D3DXMatrixIdentity(&m);
  return m;
}

TextureOnScreen View(float textureSize, const D3DXMATRIX& worldView = Identity()) {
  TextureOnScreen view{worldView, {}, Identity(), 640, 480, textureSize, textureSize};
  D3DXMatrixPerspectiveFovLH(&view.projection, D3DX_PI / 4, 640.0f / 480.0f, 0.1f, 100.0f);
  return view;
}

// A 2 x 2 square facing the eye at depth 4, its picture across it once.
const std::array<MeshVertex, 6> kSquare = {{{-1, 1, 4, 0, 0, -1, 0, 0},
                                            {1, 1, 4, 0, 0, -1, 1, 0},
                                            {1, -1, 4, 0, 0, -1, 1, 1},
                                            {-1, 1, 4, 0, 0, -1, 0, 0},
                                            {1, -1, 4, 0, 0, -1, 1, 1},
                                            {-1, -1, 4, 0, 0, -1, 0, 1}}};

TEST(TextureFootprint, NamedCases) {
  // The square is about 140 pixels across at depth 4.
  EXPECT_TRUE(mirq::ShowsTextureMagnified(kSquare, View(128)));
  EXPECT_FALSE(mirq::ShowsTextureMagnified(kSquare, View(1024)));

  D3DXMATRIX grazing, away;
  D3DXMatrixRotationY(&grazing, D3DXToRadian(88));
  D3DXMatrixTranslation(&away, 0, 0, 4);
  EXPECT_FALSE(mirq::ShowsTextureMagnified(kSquare, View(128, grazing * away)));

  TextureOnScreen tiled = View(128);
  D3DXMatrixScaling(&tiled.textureMatrix, 8, 8, 1);  // the picture repeated 8 times each way
  EXPECT_FALSE(mirq::ShowsTextureMagnified(kSquare, tiled));

  TextureOnScreen flat = View(16);
  D3DXMatrixOrthoLH(&flat.projection, 10, 7.5f, 0.1f, 100);
  EXPECT_FALSE(mirq::ShowsTextureMagnified(kSquare, flat));

  EXPECT_TRUE(mirq::ShowsTextureMagnified({}, View(4096)));
}

// The cache answers again only while every input is the same: each step changes one.
TEST(TextureFootprint, CachedAnswersFollowWhatTheyDependOn) {
  mirq::MagnificationCache cache;
  const int part = 0, otherPart = 0;
  D3DXMATRIX grazing, away;
  D3DXMatrixRotationY(&grazing, D3DXToRadian(88));
  D3DXMatrixTranslation(&away, 0, 0, 4);
  TextureOnScreen tiled = View(128);
  D3DXMatrixScaling(&tiled.textureMatrix, 8, 8, 1);
  const std::array<MeshVertex, 6> farSquare = [] {
    std::array<MeshVertex, 6> square = kSquare;
    for (MeshVertex& v : square) v.z = 40;
    return square;
  }();
  TextureOnScreen small = View(8);
  small.targetWidth = small.targetHeight = 64;
  struct Step {
    const void* owner;
    std::span<const MeshVertex> triangles;
    TextureOnScreen view;
    bool magnified;
  };
  const Step steps[] = {{&part, kSquare, View(128), true},
                        {&part, kSquare, View(128), true},
                        {&part, kSquare, View(1024), false},  // texture size
                        {&part, kSquare, View(128), true},
                        {&part, kSquare, View(128, grazing * away), false},  // world-view
                        {&part, kSquare, tiled, false},                      // texture matrix
                        {&part, kSquare, View(128), true},
                        {&otherPart, kSquare, View(2048), false},  // another part: its own entry
                        {&part, std::span<const MeshVertex>(kSquare).first(3), View(128), true},
                        {&part, farSquare, View(2048), false},
                        {&part, farSquare, View(8), true},
                        {&part, farSquare, small, false}};  // target size
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    EXPECT_EQ(cache.ShowsMagnified(s.owner, s.triangles, s.view), mirq::ShowsTextureMagnified(s.triangles, s.view))
        << "step " << i;
    EXPECT_EQ(cache.ShowsMagnified(s.owner, s.triangles, s.view), s.magnified) << "step " << i;
  }
}

struct Point {
  double x, y, z;
};

// The texel coordinates seen through screen position (sx, sy): the ray through it meets the
// triangle's plane, and the point's barycentric weights blend the corners' texels.
std::array<double, 2> TexelSeenAt(const std::array<Point, 3>& p, const std::array<std::array<double, 2>, 3>& t,
                                  double fx, double fy, double sx, double sy) {
  const Point d{sx / fx, sy / fy, 1};
  const Point e1{p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z}, e2{p[2].x - p[0].x, p[2].y - p[0].y, p[2].z - p[0].z};
  const Point n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
  const double s = (n.x * p[0].x + n.y * p[0].y + n.z * p[0].z) / (n.x * d.x + n.y * d.y + n.z * d.z);
  const Point q{d.x * s - p[0].x, d.y * s - p[0].y, d.z * s - p[0].z};
  // Solve q = b1 e1 + b2 e2 through the edges' dot products.
  const double a = e1.x * e1.x + e1.y * e1.y + e1.z * e1.z, b = e1.x * e2.x + e1.y * e2.y + e1.z * e2.z;
  const double c = e2.x * e2.x + e2.y * e2.y + e2.z * e2.z;
  const double q1 = q.x * e1.x + q.y * e1.y + q.z * e1.z, q2 = q.x * e2.x + q.y * e2.y + q.z * e2.z;
  const double det = a * c - b * b;
  const double b1 = (c * q1 - b * q2) / det, b2 = (a * q2 - b * q1) / det;
  return {t[0][0] + b1 * (t[1][0] - t[0][0]) + b2 * (t[2][0] - t[0][0]),
          t[0][1] + b1 * (t[1][1] - t[0][1]) + b2 * (t[2][1] - t[0][1])};
}

// Wherever the answer is yes, no point of the triangle shows more than one texel per pixel.
TEST(TextureFootprint, YesHoldsAtEveryPointOfRandomTriangles) {
  std::mt19937 random(20261231);
  auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  int yes = 0, no = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    const float width = static_cast<float>(uniform(64, 2000)), height = static_cast<float>(uniform(64, 2000));
    TextureOnScreen view{Identity(), {}, Identity(), width, height, static_cast<float>(uniform(8, 512)), 0};
    view.textureHeight = static_cast<float>(uniform(8, 512));
    D3DXMatrixPerspectiveFovLH(&view.projection, static_cast<float>(uniform(0.3, 1.4)), width / height, 0.1f, 100);
    D3DXMATRIX turn, move;
    D3DXMatrixRotationYawPitchRoll(&turn, static_cast<float>(uniform(-3, 3)), static_cast<float>(uniform(-3, 3)),
                                   static_cast<float>(uniform(-3, 3)));
    D3DXMatrixTranslation(&move, static_cast<float>(uniform(-2, 2)), static_cast<float>(uniform(-2, 2)),
                          static_cast<float>(uniform(2, 30)));
    view.worldView = turn * move;
    std::array<MeshVertex, 3> triangle{};
    for (MeshVertex& v : triangle) {
      v.x = static_cast<float>(uniform(-2, 2)), v.y = static_cast<float>(uniform(-2, 2));
      v.z = static_cast<float>(uniform(-2, 2)), v.u = static_cast<float>(uniform(0, 1));
      v.v = static_cast<float>(uniform(0, 1));
    }
    if (!mirq::ShowsTextureMagnified(triangle, view)) {
      ++no;
      continue;
    }
    ++yes;
    std::array<Point, 3> p;
    std::array<std::array<double, 2>, 3> t;
    for (int k = 0; k < 3; ++k) {
      D3DXVECTOR3 in(triangle[k].x, triangle[k].y, triangle[k].z), out;
      D3DXVec3TransformCoord(&out, &in, &view.worldView);
      p[k] = {out.x, out.y, out.z};
      t[k] = {triangle[k].u * view.textureWidth, triangle[k].v * view.textureHeight};
    }
    const double fx = 0.5 * width * view.projection._11, fy = 0.5 * height * view.projection._22;
    for (int sample = 0; sample < 20; ++sample) {
      double b1 = uniform(0, 1), b2 = uniform(0, 1);
      if (b1 + b2 > 1) b1 = 1 - b1, b2 = 1 - b2;
      const Point q{p[0].x + b1 * (p[1].x - p[0].x) + b2 * (p[2].x - p[0].x),
                    p[0].y + b1 * (p[1].y - p[0].y) + b2 * (p[2].y - p[0].y),
                    p[0].z + b1 * (p[1].z - p[0].z) + b2 * (p[2].z - p[0].z)};
      if (q.z < 0.1) continue;  // in front of the near plane only
      const double sx = fx * q.x / q.z, sy = fy * q.y / q.z;
      for (auto [dx, dy] : {std::pair{0.5, 0.0}, {0.0, 0.5}}) {
        const auto ahead = TexelSeenAt(p, t, fx, fy, sx + dx, sy + dy), behind = TexelSeenAt(p, t, fx, fy, sx - dx, sy - dy);
        const double step = std::hypot(ahead[0] - behind[0], ahead[1] - behind[1]);
        ASSERT_LE(step, 1.0 + 1e-6) << "trial " << trial;
      }
    }
  }
  // Both answers come up often enough for the check to mean something.
  EXPECT_GT(yes, 200);
  EXPECT_GT(no, 200);
}

}  // namespace
