#include "mirq/MirqMath.h"

#include <gtest/gtest.h>

namespace {

D3DXVECTOR3 Transform(const D3DXVECTOR3& v, const D3DXMATRIX& m) {
  D3DXVECTOR3 out;
  D3DXVec3TransformCoord(&out, &v, &m);
  return out;
}

void ExpectNear(const D3DXVECTOR3& a, const D3DXVECTOR3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(Math, RotationsAreLeftHandedRowVectorRotations) {
  D3DXMATRIX rx, ry, rz;
  D3DXMatrixRotationX(&rx, D3DX_PI / 2);
  D3DXMatrixRotationY(&ry, D3DX_PI / 2);
  D3DXMatrixRotationZ(&rz, D3DX_PI / 2);
  ExpectNear(Transform({0, 1, 0}, rx), {0, 0, 1});
  ExpectNear(Transform({0, 0, 1}, ry), {1, 0, 0});
  ExpectNear(Transform({1, 0, 0}, rz), {0, 1, 0});
}

TEST(Math, ProductsApplyLeftFactorFirst) {
  D3DXMATRIX s, t;
  D3DXMatrixScaling(&s, 2, 2, 2);
  D3DXMatrixTranslation(&t, 1, 0, 0);
  ExpectNear(Transform({1, 0, 0}, s * t), {3, 0, 0});
  ExpectNear(Transform({1, 0, 0}, t * s), {4, 0, 0});
  D3DXMATRIX yaw, ypr, x, y, z;
  D3DXMatrixRotationYawPitchRoll(&ypr, 0.3f, 0.5f, 0.7f);
  D3DXMatrixRotationZ(&z, 0.7f);
  D3DXMatrixRotationX(&x, 0.5f);
  D3DXMatrixRotationY(&y, 0.3f);
  ExpectNear(Transform({1, 2, 3}, ypr), Transform({1, 2, 3}, z * x * y));
}

TEST(Math, LookAtPutsTheTargetOnThePositiveZAxis) {
  D3DXVECTOR3 eye(0, 0, -5), at(0, 0, 0), up(0, 1, 0);
  D3DXMATRIX view;
  D3DXMatrixLookAtLH(&view, &eye, &at, &up);
  ExpectNear(Transform(at, view), {0, 0, 5});
  ExpectNear(Transform({1, 0, 0}, view), {1, 0, 5});  // +X stays to the right
  ExpectNear(Transform({0, 1, 0}, view), {0, 1, 5});
}

TEST(Math, PerspectiveMapsNearAndFarToDepthZeroAndOne) {
  D3DXMATRIX proj;
  D3DXMatrixPerspectiveFovLH(&proj, D3DX_PI / 4, 4.0f / 3.0f, 1.0f, 100.0f);
  EXPECT_NEAR(Transform({0, 0, 1}, proj).z, 0.0f, 1e-6f);
  EXPECT_NEAR(Transform({0, 0, 100}, proj).z, 1.0f, 1e-5f);
  float top = std::tan(D3DX_PI / 8) * 10.0f;
  EXPECT_NEAR(Transform({0, top, 10}, proj).y, 1.0f, 1e-5f);
  D3DXMATRIX ortho;
  D3DXMatrixOrthoLH(&ortho, 4, 2, 1, 11);
  ExpectNear(Transform({2, 1, 1}, ortho), {1, 1, 0});
  ExpectNear(Transform({-2, -1, 11}, ortho), {-1, -1, 1});
}

TEST(Math, InverseUndoesAndRefusesSingularMatrices) {
  D3DXMATRIX r, t, m, inv, id, product;
  D3DXMatrixRotationYawPitchRoll(&r, 0.4f, -1.1f, 2.0f);
  D3DXMatrixTranslation(&t, 3, -2, 7);
  m = r * t;
  ASSERT_NE(D3DXMatrixInverse(&inv, nullptr, &m), nullptr);
  product = m * inv;
  D3DXMatrixIdentity(&id);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(product(i, j), id(i, j), 1e-5f);
  D3DXMATRIX zero;
  float det = 1;
  EXPECT_EQ(D3DXMatrixInverse(&inv, &det, &zero), nullptr);
  EXPECT_EQ(det, 0.0f);
}

}  // namespace
