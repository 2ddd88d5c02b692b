// Buffer: vertex or index data in GPU memory, made from a BufferDesc.
// Needs the device's context current while it lives.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "gfx/gl_object.h"

namespace mirq::gfx {

enum class BufferKind { Vertex, Index };

struct BufferDesc {
  BufferKind kind = BufferKind::Vertex;
  size_t size = 0;              // bytes; must not be 0
  const void* data = nullptr;   // initial content, or null for zeroes
  bool dynamic = false;         // rewritten often (every frame)
};

class Buffer {
 public:
  static std::unique_ptr<Buffer> Create(const BufferDesc& desc, std::string* error);

  // Rewrites bytes [offset, offset + size); false (and nothing written) when out of range.
  bool Update(size_t offset, const void* data, size_t size, std::string* error = nullptr);

  BufferKind kind() const { return kind_; }
  size_t size() const { return size_; }
  unsigned glName() const { return object_.name(); }
  uint64_t serial() const { return object_.serial(); }

 private:
  Buffer(GlObject object, BufferKind kind, size_t size) : object_(std::move(object)), kind_(kind), size_(size) {}
  GlObject object_;
  BufferKind kind_;
  size_t size_;
};

}  // namespace mirq::gfx
