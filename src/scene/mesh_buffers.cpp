#include "scene/mesh_buffers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

#include "gfx/buffer.h"

namespace mirq {
namespace {

struct IndexedVertices {
  std::vector<uint8_t> distinct;  // the vertices, each bit pattern once, in order of first use
  std::vector<uint32_t> indices;  // one per stored vertex
};

IndexedVertices Index(const uint8_t* vertices, size_t count, size_t stride) {
  auto bytes = [&](uint32_t i) { return vertices + static_cast<size_t>(i) * stride; };
  // Sorting the positions by content brings equal vertices together; a stable sort keeps
  // the first use of each at the front of its run.
  std::vector<uint32_t> order(count);
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return std::memcmp(bytes(a), bytes(b), stride) < 0; });
  std::vector<uint32_t> firstUse(count);
  for (size_t k = 0; k < count; ++k)
    firstUse[order[k]] = k > 0 && std::memcmp(bytes(order[k]), bytes(order[k - 1]), stride) == 0 ? firstUse[order[k - 1]]
                                                                                                 : order[k];
  IndexedVertices out;
  out.indices.resize(count);
  std::vector<uint32_t> slot(count, UINT32_MAX);
  for (size_t i = 0; i < count; ++i) {
    uint32_t& s = slot[firstUse[i]];
    if (s == UINT32_MAX) {
      s = static_cast<uint32_t>(out.distinct.size() / stride);
      out.distinct.insert(out.distinct.end(), bytes(static_cast<uint32_t>(i)), bytes(static_cast<uint32_t>(i)) + stride);
    }
    out.indices[i] = s;
  }
  return out;
}

}  // namespace

bool CreatePartBuffers(MeshPart& part, bool skinned) {
  const size_t count = static_cast<size_t>(std::max(part.vertexCount, 0));
  if (count == 0) return true;  // nothing to draw, nothing to store
  const size_t stride = skinned ? sizeof(SkinVertex) : sizeof(MeshVertex);
  const auto* data = skinned ? reinterpret_cast<const uint8_t*>(part.skinned.data())
                             : reinterpret_cast<const uint8_t*>(part.plain.data());
  IndexedVertices indexed = Index(data, count, stride);
  part.vertexBuffer = gfx::Buffer::Create(
      {.kind = gfx::BufferKind::Vertex, .size = indexed.distinct.size(), .data = indexed.distinct.data()}, nullptr);
  const bool narrow = indexed.distinct.size() / stride <= UINT16_MAX + 1u;
  std::vector<uint16_t> shortIndices;
  if (narrow) shortIndices.assign(indexed.indices.begin(), indexed.indices.end());
  part.indexType = narrow ? gfx::IndexType::UInt16 : gfx::IndexType::UInt32;
  part.indexBuffer = gfx::Buffer::Create({.kind = gfx::BufferKind::Index,
                                          .size = count * (narrow ? sizeof(uint16_t) : sizeof(uint32_t)),
                                          .data = narrow ? static_cast<const void*>(shortIndices.data())
                                                         : static_cast<const void*>(indexed.indices.data())},
                                         nullptr);
  if (part.vertexBuffer && part.indexBuffer) return true;
  part.vertexBuffer.reset();
  part.indexBuffer.reset();
  return false;
}

bool SetPartBuffers(const MeshPart& part, gfx::DrawDesc& draw) {
  if (!part.vertexBuffer || !part.indexBuffer || part.vertexCount <= 0) return false;
  draw.vertices = part.vertexBuffer.get();
  draw.indices = part.indexBuffer.get();
  draw.indexType = part.indexType;
  draw.first = 0;
  draw.count = static_cast<uint32_t>(part.vertexCount);
  return true;
}

}  // namespace mirq
