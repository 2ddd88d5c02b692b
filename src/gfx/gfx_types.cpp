#include "gfx/gfx_types.h"

#include <cstddef>

namespace mirq::gfx {

uint32_t AttributeBytes(AttributeFormat format) {
  switch (format) {
    case AttributeFormat::Float1: return 4;
    case AttributeFormat::Float2: return 8;
    case AttributeFormat::Float3: return 12;
    case AttributeFormat::Float4: return 16;
    case AttributeFormat::ColorArgb8: return 4;
    case AttributeFormat::Count: break;
  }
  return 0;
}

VertexLayout& VertexLayout::Add(VertexSemantic semantic, AttributeFormat format) {
  // One too many is kept in the count so that drawing with the layout reports it.
  if (count < kMaxAttributes) attributes[static_cast<size_t>(count)] = {semantic, format, stride};
  ++count;
  stride += AttributeBytes(format);
  return *this;
}

}  // namespace mirq::gfx
