// A part's buffers hold each distinct vertex once, and indices that give back the stored
// triangle list, vertex for vertex and in order.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gfx/gl_api.h"
#include "object_fixture.h"
#include "scene/mesh_buffers.h"

namespace {

using mirq::test::ObjectTest;

template <typename T>
std::vector<T> ReadBack(const mirq::gfx::Buffer& buffer) {
  std::vector<T> out(buffer.size() / sizeof(T));
  glBindBuffer(GL_COPY_READ_BUFFER, buffer.glName());
  glGetBufferSubData(GL_COPY_READ_BUFFER, 0, static_cast<GLsizeiptr>(out.size() * sizeof(T)), out.data());
  glBindBuffer(GL_COPY_READ_BUFFER, 0);
  return out;
}

// The stored list rebuilt from the buffers, as a byte string per vertex.
template <typename Vertex, typename Index>
std::vector<Vertex> Rebuilt(const MeshPart& part) {
  const std::vector<Vertex> distinct = ReadBack<Vertex>(*part.vertexBuffer);
  std::vector<Vertex> out;
  for (Index i : ReadBack<Index>(*part.indexBuffer)) out.push_back(i < distinct.size() ? distinct[i] : Vertex{});
  return out;
}

template <typename Vertex>
bool SameBytes(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0;
}

class MeshBuffers : public ObjectTest {};

TEST_F(MeshBuffers, PlainTrianglesShareTheirCornersAndComeBackInOrder) {
  MeshPart part;
  // Two squares of two triangles each, sharing an edge: 12 stored vertices, 6 distinct.
  for (float x0 : {0.0f, 1.0f})
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}})
      part.plain.push_back({x0 + x, y, 0, 0, 0, -1, (x0 + x) / 2, y});
  part.vertexCount = static_cast<int>(part.plain.size());
  ASSERT_TRUE(mirq::CreatePartBuffers(part, false));
  EXPECT_EQ(part.vertexBuffer->size(), 6 * sizeof(MeshVertex));
  EXPECT_EQ(part.indexType, mirq::gfx::IndexType::UInt16);
  EXPECT_TRUE(SameBytes(Rebuilt<MeshVertex, uint16_t>(part), part.plain));

  mirq::gfx::DrawDesc draw;
  ASSERT_TRUE(mirq::SetPartBuffers(part, draw));
  EXPECT_EQ(draw.count, 12u);
  EXPECT_EQ(draw.indices, part.indexBuffer.get());
}

TEST_F(MeshBuffers, SkinnedVerticesDifferingInOneWeightStayApart) {
  MeshPart part;
  SkinVertex a{};
  a.x = 1;
  SkinVertex b = a;
  b.boneWeights[1] = 0.5f;
  part.skinned = {a, b, a, b, a, a};
  part.vertexCount = 6;
  ASSERT_TRUE(mirq::CreatePartBuffers(part, true));
  EXPECT_EQ(part.vertexBuffer->size(), 2 * sizeof(SkinVertex));
  EXPECT_TRUE(SameBytes(Rebuilt<SkinVertex, uint16_t>(part), part.skinned));
}

TEST_F(MeshBuffers, MoreThanSixtyFourThousandCornersTakeWideIndices) {
  MeshPart part;
  for (int i = 0; i < 70000; ++i) part.plain.push_back({static_cast<float>(i), 0, 0, 0, 0, 1, 0, 0});
  part.vertexCount = 70000;
  ASSERT_TRUE(mirq::CreatePartBuffers(part, false));
  EXPECT_EQ(part.indexType, mirq::gfx::IndexType::UInt32);
  EXPECT_TRUE(SameBytes(Rebuilt<MeshVertex, uint32_t>(part), part.plain));
}

TEST_F(MeshBuffers, APartWithoutVerticesHasNoBuffers) {
  MeshPart part;
  EXPECT_TRUE(mirq::CreatePartBuffers(part, false));
  mirq::gfx::DrawDesc draw;
  EXPECT_FALSE(mirq::SetPartBuffers(part, draw));
}

}  // namespace
