// The layer's enums in GL terms, one table each. Internal to src/gfx.
#pragma once

#include "gfx/gfx_types.h"
#include "gfx/gl_api.h"

namespace mirq::gfx {

GLenum GlPrimitive(Primitive primitive);
GLenum GlIndexType(IndexType type);
uint32_t IndexBytes(IndexType type);
GLenum GlDepthFunc(DepthFunc func);
GLint GlAddress(TextureAddress address);

struct GlAttributeFormat {
  GLint size;  // GL_BGRA for packed ARGB colours
  GLenum type;
  GLboolean normalized;
};
GlAttributeFormat GlAttribute(AttributeFormat format);

struct GlBlend {
  bool enabled;
  GLenum source;
  GLenum destination;
  GLenum sourceAlpha;
  GLenum destinationAlpha;
};
GlBlend GlBlendFactors(BlendMode mode);

}  // namespace mirq::gfx
