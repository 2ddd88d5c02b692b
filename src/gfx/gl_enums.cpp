#include "gfx/gl_enums.h"

#include <array>

namespace mirq::gfx {
namespace {

template <typename Enum, typename Value, size_t N>
Value Lookup(const std::array<Value, N>& table, Enum value) {
  static_assert(N == static_cast<size_t>(Enum::Count), "one table entry per enum value");
  return table[static_cast<size_t>(value)];
}

constexpr std::array<GLenum, 6> kPrimitives = {GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN,
                                               GL_LINES,     GL_LINE_STRIP,     GL_POINTS};

constexpr std::array<GLenum, 7> kDepthFuncs = {GL_LESS,   GL_LEQUAL, GL_EQUAL, GL_GREATER,
                                               GL_GEQUAL, GL_ALWAYS, GL_NEVER};

constexpr std::array<GLint, 4> kAddresses = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT, GL_CLAMP_TO_BORDER};

constexpr std::array<GlAttributeFormat, 5> kAttributes = {{
    {1, GL_FLOAT, GL_FALSE},
    {2, GL_FLOAT, GL_FALSE},
    {3, GL_FLOAT, GL_FALSE},
    {4, GL_FLOAT, GL_FALSE},
    // 0xAARRGGBB little-endian is the bytes B, G, R, A: exactly what GL_BGRA reads.
    {GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE},
}};

// Alpha, in a target that keeps it, is blended so that the target holds premultiplied colour:
// over covers what lies below by the source's alpha, additive light covers nothing.
constexpr std::array<GlBlend, 3> kBlends = {{
    {false, GL_ONE, GL_ZERO, GL_ONE, GL_ZERO},
    {true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {true, GL_ONE, GL_ONE, GL_ZERO, GL_ONE},
}};

}  // namespace

GLenum GlPrimitive(Primitive primitive) { return Lookup(kPrimitives, primitive); }
GLenum GlIndexType(IndexType type) { return type == IndexType::UInt16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT; }
uint32_t IndexBytes(IndexType type) { return type == IndexType::UInt16 ? 2 : 4; }
GLenum GlDepthFunc(DepthFunc func) { return Lookup(kDepthFuncs, func); }
GLint GlAddress(TextureAddress address) { return Lookup(kAddresses, address); }
GlAttributeFormat GlAttribute(AttributeFormat format) { return Lookup(kAttributes, format); }
GlBlend GlBlendFactors(BlendMode mode) { return Lookup(kBlends, mode); }

}  // namespace mirq::gfx
