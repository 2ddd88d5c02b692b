// The working-copy deformations of the shape effects and the values their fragments are
// given, at the numbers worked out by hand from the effects' formulas.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "fx/change_shape_fx.h"
#include "fx/peel_shape_fx.h"
#include "fx/ripple_shape_fx.h"
#include "fx/sphere_shape_fx.h"

namespace mirq {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTolerance = 1e-3f;

struct Vertex {
  float x, y, z, nx, ny, nz, u, v;
};

// An owner without a program; the CPU copies need nothing else of it.
struct BareOwner : ShapeFxOwner {
  virtual ~BareOwner() = default;
  gfx::Program* VertexProgram() override { return nullptr; }
  long RelinkShaders() override {
    ++relinks;
    return 0;
  }
  int relinks = 0;
};

// Runs fx's working-copy update over vertices and returns them.
std::vector<Vertex> Updated(CBaseFxCore& fx, std::vector<Vertex> vertices, float progress) {
  BareOwner owner;
  const std::array<ShapeFxPart, 1> parts = {ShapeFxPart{reinterpret_cast<float*>(vertices.data()), vertices.size()}};
  EXPECT_EQ(fx.UpdateVertices(owner, parts, progress), S_OK);
  return vertices;
}

void ExpectPosition(const Vertex& v, float x, float y, float z) {
  EXPECT_NEAR(v.x, x, kTolerance);
  EXPECT_NEAR(v.y, y, kTolerance);
  EXPECT_NEAR(v.z, z, kTolerance);
}

TEST(RippleWave, FollowsTheEffectOrTheProgressTrack) {
  CRippleShapeFxCore ripple;
  CRippleShapeFxCore::Wave wave = ripple.WaveAt(0.25f);
  EXPECT_FLOAT_EQ(wave.phase, 1.5707964f);
  EXPECT_FLOAT_EQ(wave.height, 0.5f);
  EXPECT_EQ(wave.centre, D3DXVECTOR2(0, 0));
  EXPECT_EQ(wave.frequency, D3DXVECTOR2(2, 2));

  ripple.progressControl = 1;
  EXPECT_EQ(ripple.WaveAt(0.7f).phase, 0.0f);
  ASSERT_EQ(ripple.Progress().CreatePath(), S_OK);
  ASSERT_EQ(ripple.Progress().SetValue(3, 100), S_OK);
  EXPECT_NEAR(ripple.WaveAt(1.0f).phase, 6 * kPi, 1e-4f);
}

TEST(RippleWave, HeightAndProgressAreClamped) {
  CRippleShapeFxCore ripple;
  ripple.Height().SetValue(5, 0);
  ripple.Progress().SetValue(150, 0);
  EXPECT_EQ(ripple.Height().StaticValue(), 1.0f);
  EXPECT_EQ(ripple.Progress().StaticValue(), 100.0f);
}

TEST(RippleVertices, RiseBySineOfTheirScaledDistanceAndKeepTheirNormals) {
  CRippleShapeFxCore ripple;
  // At phase 0: the centre stays, L = pi/2 (x = pi/4 at frequency 2) rises by the full height.
  std::vector<Vertex> moved = Updated(ripple, {{0, 0, 0.25f, 0, 0, -1, 0, 0}, {kPi / 4, 0, 0, 0, 0, 1, 0, 0}}, 0);
  ExpectPosition(moved[0], 0, 0, 0.25f);
  ExpectPosition(moved[1], kPi / 4, 0, 0.5f);
  EXPECT_EQ(moved[1].nz, 1.0f);
  // Half a period later the same vertex is at the bottom of the wave.
  ExpectPosition(Updated(ripple, {{kPi / 4, 0, 0, 0, 0, 1, 0, 0}}, 0.5f)[0], kPi / 4, 0, -0.5f);
}

TEST(PeelVertices, AQuarterOfTheRollAtHalfProgress) {
  CPeelShapeFxCore peel;
  // Line at 4 - 8 * 0.5 = 0; y = pi/4 is a quarter of the perimeter pi. The copy shrinks the
  // radius by 2 % per radian: r = 0.5 - (pi/2) * 0.5 * 0.02.
  const float r = 0.5f - kPi / 2 * 0.5f * 0.02f;
  std::vector<Vertex> moved = Updated(peel, {{0.3f, kPi / 4, 0, 0, 0, -1, 0, 0}, {0.3f, -1, 0.2f, 0, 0, -1, 0, 0}}, 0.5f);
  ExpectPosition(moved[0], 0.3f, r, -r);
  EXPECT_NEAR(moved[0].ny, 1, kTolerance);
  EXPECT_NEAR(moved[0].nz, 0, kTolerance);
  // Before the line: the copy is not flattened.
  ExpectPosition(moved[1], 0.3f, -1, 0.2f);
  EXPECT_EQ(moved[1].nz, -1.0f);
}

TEST(PeelVertices, APageTurnLaysTheRestFlatOnItsBack) {
  CPeelShapeFxCore peel;
  peel.peelType = PEEL_TURN;
  // len = 3 beyond the half perimeter pi/2: half a turn, then moved back by cut = 3 - pi/2.
  const float r = 0.5f - kPi * 0.5f * 0.02f;
  ExpectPosition(Updated(peel, {{0, 3, 0, 0, 0, -1, 0, 0}}, 0.5f)[0], 0, -(3 - kPi / 2), -2 * r);
  // A scroll keeps rolling: the same vertex is 6 radians round.
  peel.peelType = PEEL_ROLL;
  const float a = 3 / kPi * 2 * kPi, rolled = 0.5f - a * 0.5f * 0.02f;
  ExpectPosition(Updated(peel, {{0, 3, 0, 0, 0, -1, 0, 0}}, 0.5f)[0], 0, std::sin(a) * rolled,
                 rolled * std::cos(a) - rolled);
}

TEST(PeelVertices, TheProgressTrackMovesTheLineInPercent) {
  CPeelShapeFxCore peel;
  peel.progressControl = 1;
  ASSERT_EQ(peel.Progress().CreatePath(), S_OK);
  ASSERT_EQ(peel.Progress().SetValue(50, 100), S_OK);
  // At p = 1 the line is at 4 - 8 * 0.5 = 0, as at p = 0.5 without the track.
  const float r = 0.5f - kPi / 2 * 0.5f * 0.02f;
  ExpectPosition(Updated(peel, {{0, kPi / 4, 0, 0, 0, -1, 0, 0}}, 1.0f)[0], 0, r, -r);
}

TEST(PeelVertices, EachPlaneRollsAlongItsOwnAxes) {
  const float r = 0.5f - kPi / 2 * 0.5f * 0.02f;
  struct Case {
    PLANE_TYPE plane;
    Vertex in;
    std::array<float, 3> out;
  };
  const Case cases[] = {
      {PLANE_YZ, {0, 0.3f, kPi / 4, -1, 0, 0, 0, 0}, {-r, 0.3f, r}},   // up z, out x
      {PLANE_ZX, {kPi / 4, 0, 0.3f, 0, -1, 0, 0, 0}, {r, -r, 0.3f}},   // up x, out y
  };
  for (const Case& c : cases) {
    CPeelShapeFxCore peel;
    peel.SetPlane(c.plane);
    ExpectPosition(Updated(peel, {c.in}, 0.5f)[0], c.out[0], c.out[1], c.out[2]);
  }
  // No plane: no rotation is made and nothing moves.
  CPeelShapeFxCore peel;
  peel.SetPlane(static_cast<PLANE_TYPE>(7));
  ExpectPosition(Updated(peel, {{0, kPi / 4, 0, 0, 0, -1, 0, 0}}, 0.5f)[0], 0, kPi / 4, 0);
  EXPECT_STREQ(peel.GetFragmentName(), "PeelRenderVS_ZXFragment");
}

TEST(PeelVertices, TheAngleTurnsThePeelLine) {
  CPeelShapeFxCore peel;
  // A quarter turn about z takes (x, 0) to (0, x): the line runs along y and rolls up +x.
  peel.Angle().SetValue(kPi / 2, 0);
  std::vector<Vertex> moved = Updated(peel, {{-kPi / 4, 0, 0, 0, 0, -1, 0, 0}, {kPi / 4, 0, 0, 0, 0, -1, 0, 0}}, 0.5f);
  ExpectPosition(moved[0], -kPi / 4, 0, 0);
  EXPECT_LT(moved[1].z, -0.4f);
}

TEST(PeelPlane, OnlyANewPlaneAsksForARelink) {
  CPeelShapeFxCore peel;
  BareOwner owner;
  peel.SetPlane(PLANE_XY);
  EXPECT_FALSE(peel.relinkPending());
  peel.SetPlane(PLANE_YZ);
  EXPECT_TRUE(peel.relinkPending());
  EXPECT_STREQ(peel.GetFragmentName(), "PeelRenderVS_YZFragment");
  peel.SetShaderParam(owner, 0.5f);
  peel.SetShaderParam(owner, 0.6f);
  EXPECT_EQ(owner.relinks, 1);
  peel.SetPlane(PLANE_YZ);
  peel.SetShaderParam(owner, 0.5f);
  EXPECT_EQ(owner.relinks, 1);
}

TEST(SphereVertices, MorphOntoTheBall) {
  struct Case {
    D3DXVECTOR3 position, normal;
    float m;
    D3DXVECTOR3 expected;
  };
  const Case cases[] = {
      {{0, 1.5f, 0}, {0, 0, 1}, 1, {0, 2.477f, 1.692f}},
      {{0, 1.5f, 0}, {0, 0, -1}, 1, {0, 2.477f, -1.692f}},  // the normal picks the half
      {{4, 0, 2}, {0, 0, 1}, 1, {3, 0, 0}},
      {{6, 0, 1}, {0, 0, 1}, 0.5f, {4.5f, 0, 0.5f}},
      {{1, 2, 0.5f}, {0, 0, 1}, 0, {1, 2, 0.5f}},
  };
  for (const Case& c : cases) {
    D3DXVECTOR3 p = c.position, n = c.normal;
    CSphereShapeFxCore::MorphVertex(p, n, c.m);
    EXPECT_NEAR(p.x, c.expected.x, kTolerance) << c.position.x << "," << c.position.y << " m " << c.m;
    EXPECT_NEAR(p.y, c.expected.y, kTolerance) << c.position.x << "," << c.position.y << " m " << c.m;
    EXPECT_NEAR(p.z, c.expected.z, kTolerance) << c.position.x << "," << c.position.y << " m " << c.m;
  }
  D3DXVECTOR3 onBall(0, 1.5f, 0), normal(0, 0, 1);
  CSphereShapeFxCore::MorphVertex(onBall, normal, 1);
  EXPECT_NEAR(D3DXVec3Length(&onBall), 3, kTolerance);
}

TEST(SphereVertices, ANewSphereOnlyNormalisesNormals) {
  CSphereShapeFxCore sphere;
  std::vector<Vertex> moved = Updated(sphere, {{1, 2, 0.5f, 0, 0, 2, 0.25f, 0.5f}}, 0.8f);
  ExpectPosition(moved[0], 1, 2, 0.5f);
  EXPECT_FLOAT_EQ(moved[0].nz, 1);
  EXPECT_EQ(moved[0].u, 0.25f);
  // The morph comes from the track whatever the progress control.
  sphere.progressControl = 0;
  sphere.Progress().SetValue(1, 0);
  ExpectPosition(Updated(sphere, {{4, 0, 2, 0, 0, 1, 0, 0}}, 0.1f)[0], 3, 0, 0);
}

TEST(ChangeStrength, RunsFromFlatToTheOwnShape) {
  CChangeShapeFxCore change;
  for (float p : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(change.StrengthAt(p), 1.0f) << p;
  change.progressControl = 0;
  EXPECT_EQ(change.StrengthAt(0), 1.0f);
  EXPECT_EQ(change.StrengthAt(0.5f), 0.5f);
  EXPECT_EQ(change.StrengthAt(1), 0.0f);
  change.progressControl = 1;
  ASSERT_EQ(change.Progress().CreatePath(), S_OK);
  ASSERT_EQ(change.Progress().SetValue(1, 100), S_OK);
  EXPECT_FLOAT_EQ(change.StrengthAt(0.25f), 0.75f);
  // The working copy keeps the object's own shape.
  ExpectPosition(Updated(change, {{1, 2, 3, 0, 0, 1, 0, 0}}, 0.5f)[0], 1, 2, 3);
}

}  // namespace
}  // namespace mirq
