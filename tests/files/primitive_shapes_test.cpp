#include "files/primitive_shapes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

namespace {

struct ShapeCase {
  const wchar_t* shape;
  int columns, rows;
  size_t vertexCount;
};

// Every triangle of a shape centred on the origin: its normals point away from the centre and
// its winding is clockwise seen from outside (left-handed: (b - a) x (c - a) points out).
void ExpectOutwardAndClockwise(const std::vector<MeshVertex>& vertices) {
  for (size_t t = 0; t + 2 < vertices.size(); t += 3) {
    const MeshVertex &a = vertices[t], &b = vertices[t + 1], &c = vertices[t + 2];
    const float cx = (a.x + b.x + c.x) / 3, cy = (a.y + b.y + c.y) / 3, cz = (a.z + b.z + c.z) / 3;
    const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    ASSERT_GT(nx * cx + ny * cy + nz * cz, 0.0f) << "winding of triangle " << t / 3;
    for (const MeshVertex* v : {&a, &b, &c}) {
      ASSERT_GT(v->nx * v->x + v->ny * v->y + v->nz * v->z, 0.0f) << "normal of triangle " << t / 3;
      ASSERT_NEAR(std::sqrt(v->nx * v->nx + v->ny * v->ny + v->nz * v->nz), 1.0f, 1e-5f);
    }
  }
}

TEST(PrimitiveShapes, CountsOfEachShape) {
  const ShapeCase cases[] = {
      {L"plane", 4, 3, 4 * 3 * 6},
      {L"box", 2, 3, 6 * 2 * 3 * 6},
      // Pole cells are single triangles.
      {L"sphere", 8, 4, 8 * 2 * 6 + 2 * 8 * 3},
      {L"box", 0, 3, 0},
      {L"sphere", 2, 4, 0},
      {L"sphere", 8, 1, 0},
      {L"cone", 4, 4, 0},
  };
  for (const ShapeCase& c : cases)
    EXPECT_EQ(mirq::ShapeVertices(c.shape, c.columns, c.rows, 2, 1, 3).size(), c.vertexCount)
        << c.shape << " " << c.columns << "x" << c.rows;
}

TEST(PrimitiveShapes, BoxAndSphereFaceOutwards) {
  ExpectOutwardAndClockwise(mirq::BoxVertices(3, 2, 2, 1, 3));
  ExpectOutwardAndClockwise(mirq::SphereVertices(12, 6, 2, 1, 3));
}

TEST(PrimitiveShapes, BoxSpansItsSizesAndEachFaceHoldsAWholePicture) {
  std::vector<MeshVertex> box = mirq::BoxVertices(2, 2, 2, 1, 3);
  float high[3] = {-1e9f, -1e9f, -1e9f};
  for (const MeshVertex& v : box) high[0] = std::max(high[0], v.x), high[1] = std::max(high[1], v.y),
                                  high[2] = std::max(high[2], v.z);
  EXPECT_FLOAT_EQ(high[0], 1.0f);
  EXPECT_FLOAT_EQ(high[1], 0.5f);
  EXPECT_FLOAT_EQ(high[2], 1.5f);
  // The front face comes first: its top-left corner, as a viewer at -z sees it, maps (0, 0).
  EXPECT_FLOAT_EQ(box[0].x, -1.0f);
  EXPECT_FLOAT_EQ(box[0].y, 0.5f);
  EXPECT_FLOAT_EQ(box[0].z, -1.5f);
  EXPECT_FLOAT_EQ(box[0].u, 0.0f);
  EXPECT_FLOAT_EQ(box[0].v, 0.0f);
}

TEST(PrimitiveShapes, SpherePictureIsCentredOnItsFront) {
  std::vector<MeshVertex> sphere = mirq::SphereVertices(4, 2, 2, 2, 2);
  for (const MeshVertex& v : sphere) {
    EXPECT_NEAR(v.x * v.x + v.y * v.y + v.z * v.z, 1.0f, 1e-5f);
    // The equator point nearest the viewer at -z shows the middle of the picture.
    if (std::fabs(v.z + 1) < 1e-5f) {
      EXPECT_FLOAT_EQ(v.u, 0.5f);
      EXPECT_FLOAT_EQ(v.v, 0.5f);
    }
  }
}

}  // namespace

namespace {

// A closed mesh shares every edge between two triangles, once in each direction, with corners
// equal bit for bit: corners that differ in the last bit leave pixels uncovered along the edge.
TEST(PrimitiveShapes, TheSphereIsWatertight) {
  using Corner = std::array<float, 3>;
  for (const auto& [name, mesh] : {std::pair{"sphere", mirq::SphereVertices(32, 16, 2, 2, 2)},
                                   std::pair{"ellipsoid", mirq::SphereVertices(7, 5, 2, 1, 3)}}) {
    std::map<std::pair<Corner, Corner>, int> edges;
    for (size_t t = 0; t + 2 < mesh.size(); t += 3) {
      for (int i = 0; i < 3; ++i) {
        const MeshVertex &a = mesh[t + i], &b = mesh[t + (i + 1) % 3];
        const Corner from{a.x, a.y, a.z}, to{b.x, b.y, b.z};
        if (from != to) ++edges[{from, to}];
      }
    }
    for (const auto& [edge, count] : edges) {
      const auto back = edges.find({edge.second, edge.first});
      ASSERT_EQ(count, 1) << name;
      ASSERT_TRUE(back != edges.end() && back->second == 1)
          << name << ": an open edge at " << edge.first[0] << ", " << edge.first[1] << ", " << edge.first[2];
    }
  }
}

}  // namespace
