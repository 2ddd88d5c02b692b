#include "scene/mesh_buffers.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/buffer.h"

namespace mirq {
namespace {

struct IndexedVertices {
  std::vector<uint8_t> distinct;  // the vertices, each bit pattern once, in order of first use
  std::vector<uint32_t> indices;  // one per stored vertex
};

// A vertex is a few dozen bytes of floats. Each word is multiplied by a constant of its own,
// independently of the others, so that the products overlap; one final mix spreads the sum.
template <size_t Stride>
uint64_t HashVertex(const uint8_t* vertex) {
  static_assert(Stride % 4 == 0, "vertices are whole floats");
  constexpr uint64_t kOdd[] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                               0xD6E8FEB86659FD93ull};
  uint64_t hash = Stride;
  size_t i = 0;
  for (; i + 8 <= Stride; i += 8) {
    uint64_t word;
    std::memcpy(&word, vertex + i, 8);
    hash += std::rotl(word * kOdd[i / 8 % 4], static_cast<int>(i * 2 % 64));
  }
  if (i < Stride) {
    uint32_t last;
    std::memcpy(&last, vertex + i, 4);
    hash += last * kOdd[3];
  }
  hash = (hash ^ (hash >> 31)) * 0xBF58476D1CE4E5B9ull;
  return hash ^ (hash >> 29);
}

// The Stride is a constant, so the hash and the comparison are unrolled in place.
template <size_t Stride>
IndexedVertices Index(const uint8_t* vertices, size_t count) {
  // Equal bit patterns share a slot, numbered in order of first use; an open-addressed table
  // of slot numbers finds them in one pass without a node per vertex.
  const size_t capacity = std::bit_ceil(std::max<size_t>(count * 2, 16));
  const size_t mask = capacity - 1;
  std::vector<uint32_t> table(capacity, 0);  // slot + 1, 0 where empty
  IndexedVertices out;
  out.indices.resize(count);
  out.distinct.reserve(count * Stride);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* vertex = vertices + i * Stride;
    size_t at = HashVertex<Stride>(vertex) & mask;
    while (table[at] != 0 && std::memcmp(out.distinct.data() + (table[at] - 1) * Stride, vertex, Stride) != 0)
      at = (at + 1) & mask;
    if (table[at] == 0) {
      table[at] = static_cast<uint32_t>(out.distinct.size() / Stride) + 1;
      out.distinct.insert(out.distinct.end(), vertex, vertex + Stride);
    }
    out.indices[i] = table[at] - 1;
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
  IndexedVertices indexed = skinned ? Index<sizeof(SkinVertex)>(data, count) : Index<sizeof(MeshVertex)>(data, count);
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
