#include "gfx/buffer.h"

#include <vector>

#include "gfx/gl_api.h"
#include "gfx/gl_errors.h"

namespace mirq::gfx {

// Uploads go through GL_COPY_WRITE_BUFFER so that no vertex-array state is touched.
std::unique_ptr<Buffer> Buffer::Create(const BufferDesc& desc, std::string* error) {
  if (desc.size == 0) {
    if (error) *error = "buffer: size is 0";
    return nullptr;
  }
  GlObject object = GlObject::Create(GlObjectKind::Buffer);
  if (!object) {
    if (error) *error = "buffer: glGenBuffers gave no name";
    return nullptr;
  }
  std::vector<unsigned char> zeroes;
  const void* data = desc.data;
  if (!data) {
    zeroes.resize(desc.size);
    data = zeroes.data();
  }
  glBindBuffer(GL_COPY_WRITE_BUFFER, object.name());
  glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(desc.size), data,
               desc.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
  glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
  if (!ReportGlErrors("creating a buffer")) {
    if (error) *error = "buffer: GL could not store it";
    return nullptr;
  }
  return std::unique_ptr<Buffer>(new Buffer(std::move(object), desc.kind, desc.size));
}

bool Buffer::Update(size_t offset, const void* data, size_t size, std::string* error) {
  if (!data || offset > size_ || size > size_ - offset) {
    if (error) *error = "buffer update: range outside the buffer or no data";
    return false;
  }
  if (size == 0) return true;
  glBindBuffer(GL_COPY_WRITE_BUFFER, object_.name());
  glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size), data);
  glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
  return true;
}

}  // namespace mirq::gfx
