// Device::Draw: validating a draw, feeding its vertices to the vertex array, drawing.
#include <bit>

#include "gfx/buffer.h"
#include "gfx/device.h"
#include "gfx/gl_api.h"
#include "gfx/gl_enums.h"
#include "gfx/program.h"
#include "gfx/render_target.h"

namespace mirq::gfx {
namespace {

std::string Validate(const DrawDesc& d, const Program* program) {
  if (!program) return "draw: no program set";
  if (!d.layout || d.layout->count <= 0 || d.layout->stride == 0) return "draw: no vertex layout";
  if (d.layout->count > VertexLayout::kMaxAttributes) return "draw: more than 8 vertex attributes";
  if (static_cast<int>(d.primitive) < 0 || d.primitive >= Primitive::Count) return "draw: unknown primitive";
  if ((d.vertices != nullptr) == (d.vertexData != nullptr)) return "draw: give either a vertex buffer or vertex bytes";
  if (d.vertices && d.vertices->kind() != BufferKind::Vertex) return "draw: the vertex buffer is an index buffer";
  if (d.indices && d.indices->kind() != BufferKind::Index) return "draw: the index buffer is a vertex buffer";
  if (d.count == 0) return "draw: count is 0";
  const uint64_t stride = d.layout->stride;
  const uint64_t end = static_cast<uint64_t>(d.first) + d.count;
  const uint64_t vertexBytes = d.vertices ? d.vertices->size() - std::min(d.vertexOffset, d.vertices->size())
                                          : d.vertexDataBytes;
  if (d.indices) {
    if (end * IndexBytes(d.indexType) > d.indices->size()) return "draw: indices beyond the index buffer";
    if (vertexBytes < stride) return "draw: not one whole vertex";
  } else if (end * stride > vertexBytes) {
    return "draw: vertices beyond the vertex data";
  }
  return {};
}

}  // namespace

bool Device::BindVertices(const DrawDesc& d, std::string* error) {
  const Buffer* buffer = d.vertices;
  size_t base = d.vertexOffset;
  if (!buffer) {
    if (!streamBuffer_ || streamBuffer_->size() < d.vertexDataBytes) {
      streamBuffer_ = Buffer::Create({.size = std::bit_ceil(std::max<size_t>(d.vertexDataBytes, 4096)),
                                      .dynamic = true}, error);
      if (!streamBuffer_) return false;
    }
    streamBuffer_->Update(0, d.vertexData, d.vertexDataBytes);
    buffer = streamBuffer_.get();
    base = 0;
  }
  VertexBinding& bound = vertexBinding_;
  if (!bound.known || bound.vertices != buffer->serial() || bound.base != base || !(bound.layout == *d.layout)) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer->glName());
    BindAttributes(*d.layout, base);
    bound.vertices = buffer->serial();
    bound.base = base;
    bound.layout = *d.layout;
  }
  const uint64_t indices = d.indices ? d.indices->serial() : 0;
  if (!bound.known || bound.indices != indices) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.indices ? d.indices->glName() : 0);
    bound.indices = indices;
  }
  bound.known = true;
  return true;
}

void Device::BindAttributes(const VertexLayout& layout, size_t base) {
  unsigned enabled = 0;
  for (int i = 0; i < layout.count; ++i) {
    const VertexAttribute& a = layout.attributes[static_cast<size_t>(i)];
    const auto location = static_cast<GLuint>(a.semantic);
    const GlAttributeFormat f = GlAttribute(a.format);
    glVertexAttribPointer(location, f.size, f.type, f.normalized, static_cast<GLsizei>(layout.stride),
                          reinterpret_cast<const void*>(base + a.offset));
    enabled |= 1u << location;
  }
  for (unsigned location = 0; location < static_cast<unsigned>(VertexSemantic::Count); ++location) {
    const unsigned bit = 1u << location;
    const bool on = enabled & bit, was = enabledAttributes_ & bit;
    if (on && (!was || !attributesKnown_)) glEnableVertexAttribArray(location);
    if (!on && (was || !attributesKnown_)) glDisableVertexAttribArray(location);
  }
  enabledAttributes_ = enabled;
  attributesKnown_ = true;
}

bool Device::Draw(const DrawDesc& d, std::string* error) {
  std::string failure = Validate(d, program_);
  if (failure.empty() && BindVertices(d, &failure)) {
    program_->Upload();
    const GLenum mode = GlPrimitive(d.primitive);
    if (d.indices)
      glDrawElements(mode, static_cast<GLsizei>(d.count), GlIndexType(d.indexType),
                     reinterpret_cast<const void*>(static_cast<size_t>(d.first) * IndexBytes(d.indexType)));
    else
      glDrawArrays(mode, static_cast<GLint>(d.first), static_cast<GLsizei>(d.count));
    target_->MarkDrawn();
    if (target_ != backBuffer_) offscreenDrawn_ = true;
    return true;
  }
  if (error) *error = std::move(failure);
  return false;
}

}  // namespace mirq::gfx
