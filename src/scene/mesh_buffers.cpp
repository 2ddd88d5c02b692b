#include "scene/mesh_buffers.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gfx/buffer.h"

namespace mirq {
namespace {

struct IndexedVertices {
  std::vector<uint8_t> distinct;  // the vertices, each bit pattern once, in order of first use
  std::vector<uint32_t> indices;  // one per stored vertex
};

IndexedVertices Index(const uint8_t* vertices, size_t count, size_t stride) {
  // Equal bit patterns share a slot, numbered in order of first use; hashing finds them in
  // one pass (a sort by content was most of the time a large model took to load).
  std::unordered_map<std::string_view, uint32_t> slots;
  slots.reserve(count);
  IndexedVertices out;
  out.indices.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* vertex = vertices + i * stride;
    const auto [slot, added] =
        slots.try_emplace(std::string_view(reinterpret_cast<const char*>(vertex), stride),
                          static_cast<uint32_t>(out.distinct.size() / stride));
    if (added) out.distinct.insert(out.distinct.end(), vertex, vertex + stride);
    out.indices[i] = slot->second;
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
