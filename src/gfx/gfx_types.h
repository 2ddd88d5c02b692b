// Plain values the GL layer is driven with: primitives, vertex layouts, render states,
// clears and samplers. Every struct's zero value is the default Direct3D state the
// scene code was written against.
#pragma once

#include <array>
#include <cstdint>

namespace mirq::gfx {

enum class Primitive { TriangleList, TriangleStrip, TriangleFan, LineList, LineStrip, PointList, Count };

enum class IndexType { UInt16, UInt32 };

// Where a vertex attribute arrives in GLSL: `layout(location = N) in`, N being the value.
enum class VertexSemantic { Position, Normal, Color, TexCoord0, TexCoord1, TexCoord2, TexCoord3, Count };

// ColorArgb8 is a packed 0xAARRGGBB colour and reaches GLSL as vec4(r, g, b, a) in 0..1.
enum class AttributeFormat { Float1, Float2, Float3, Float4, ColorArgb8, Count };

struct VertexAttribute {
  VertexSemantic semantic = VertexSemantic::Position;
  AttributeFormat format = AttributeFormat::Float3;
  uint32_t offset = 0;
  bool operator==(const VertexAttribute&) const = default;
};

// Interleaved vertices of one stream. Add() appends attributes at consecutive offsets.
struct VertexLayout {
  static constexpr int kMaxAttributes = 8;
  std::array<VertexAttribute, kMaxAttributes> attributes{};
  int count = 0;
  uint32_t stride = 0;

  VertexLayout& Add(VertexSemantic semantic, AttributeFormat format);
  bool operator==(const VertexLayout&) const = default;
};

uint32_t AttributeBytes(AttributeFormat format);

// Alpha: src alpha, 1 - src alpha. Where the target keeps alpha, Alpha and Additive leave it
// premultiplied (see gl_enums.cpp).
enum class BlendMode { Opaque, Alpha, Additive, Count };
enum class DepthFunc { Less, LessEqual, Equal, Greater, GreaterEqual, Always, Never, Count };
// Which winding is culled, as seen on screen; clockwise is front-facing.
enum class CullMode { CounterClockwise, Clockwise, None, Count };
enum class FillMode { Solid, Wireframe, Count };

struct RenderState {
  BlendMode blend = BlendMode::Opaque;
  bool noDepthTest = false;
  bool noDepthWrite = false;
  DepthFunc depthFunc = DepthFunc::Less;
  CullMode cull = CullMode::CounterClockwise;
  FillMode fill = FillMode::Solid;
  bool noMultisample = false;

  bool operator==(const RenderState&) const = default;
};

// Clears colour to argb, depth to depth and stencil to stencil, except what is kept.
struct ClearDesc {
  uint32_t argb = 0;
  float depth = 1.0f;
  int stencil = 0;
  bool keepColor = false;
  bool keepDepth = false;
  bool keepStencil = false;
};

enum class TextureAddress { Wrap, Clamp, Mirror, Border, Count };
enum class TextureFilter { Linear, Point, Count };  // Linear also blends between mip levels

struct SamplerDesc {
  TextureFilter filter = TextureFilter::Linear;
  TextureAddress address = TextureAddress::Wrap;
  uint32_t borderArgb = 0;
  int maxAnisotropy = 0;  // 0 or 1: none
  // Level 0 only, for pictures known to be magnified: no mip level to work out per pixel.
  bool levelZeroOnly = false;

  bool operator==(const SamplerDesc&) const = default;
};

}  // namespace mirq::gfx
