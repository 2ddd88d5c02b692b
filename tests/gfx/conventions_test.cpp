// The Direct3D conventions the device emulates, proved with pixel probes on the back buffer.
#include <string>
#include <vector>

#include "device_fixture.h"
#include "gfx/image_codec.h"
#include "gfx/texture.h"
#include "gfx/texture_loader.h"

namespace mirq::gfx::test {
namespace {

using ConventionsTest = DeviceTest;

TEST_F(ConventionsTest, TopOfClipSpaceIsTheFirstRowReadBack) {
  ClearTo(kBlack);
  // Covers clip y from 0.5 to 1: the upper quarter of the picture.
  const ColorVertex top[] = {{-1, 1, 0.5f, kRed}, {1, 1, 0.5f, kRed}, {-1, 0.5f, 0.5f, kRed},
                             {1, 1, 0.5f, kRed},  {1, 0.5f, 0.5f, kRed}, {-1, 0.5f, 0.5f, kRed}};
  device_->SetCull(CullMode::None);
  DrawColored(top);
  const Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, kSize / 2, 1), kRedPixel));
  EXPECT_TRUE(Near(At(frame, kSize / 2, kSize - 2), kBlackPixel));
}

TEST_F(ConventionsTest, LeftOfClipSpaceIsTheFirstColumn) {
  ClearTo(kBlack);
  const ColorVertex left[] = {{-1, 1, 0.5f, kRed}, {-0.5f, -1, 0.5f, kRed}, {-1, -1, 0.5f, kRed}};
  device_->SetCull(CullMode::None);
  DrawColored(left);
  const Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, 1, kSize - 2), kRedPixel));
  EXPECT_TRUE(Near(At(frame, kSize - 2, kSize - 2), kBlackPixel));
}

struct CullCase {
  const char* name;
  CullMode cull;
  bool clockwiseDrawn;
  bool counterClockwiseDrawn;
};

class CullingTest : public DeviceTest, public testing::WithParamInterface<CullCase> {};

// On screen, left to right along the top edge and down to the bottom is clockwise.
TEST_P(CullingTest, ClockwiseOnScreenIsTheFrontFace) {
  const CullCase& c = GetParam();
  const ColorVertex clockwise[] = {{-1, 1, 0.5f, kRed}, {1, 1, 0.5f, kRed}, {0, -1, 0.5f, kRed}};
  const ColorVertex counterClockwise[] = {{-1, 1, 0.5f, kRed}, {0, -1, 0.5f, kRed}, {1, 1, 0.5f, kRed}};
  device_->SetCull(c.cull);
  for (const auto* triangle : {clockwise, counterClockwise}) {
    ClearTo(kBlack);
    DrawColored(std::span<const ColorVertex>(triangle, 3));
    const bool drawn = Near(At(Frame(), kSize / 2, kSize / 4), kRedPixel);
    EXPECT_EQ(drawn, triangle == clockwise ? c.clockwiseDrawn : c.counterClockwiseDrawn)
        << (triangle == clockwise ? "clockwise" : "counter-clockwise");
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, CullingTest,
                         testing::Values(CullCase{"DefaultCullsCounterClockwise", CullMode::CounterClockwise, true, false},
                                         CullCase{"CullClockwise", CullMode::Clockwise, false, true},
                                         CullCase{"CullNone", CullMode::None, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

struct DepthCase {
  const char* name;
  float z;
  bool visible;
};

class DepthRangeTest : public DeviceTest, public testing::WithParamInterface<DepthCase> {};

TEST_P(DepthRangeTest, ClipDepthRunsFromZeroToOne) {
  ClearTo(kBlack);
  const float z = GetParam().z;
  const ColorVertex triangle[] = {{-1, 1, z, kRed}, {3, 1, z, kRed}, {-1, -3, z, kRed}};
  DrawColored(triangle);
  EXPECT_EQ(Near(At(Frame(), kSize / 2, kSize / 2), kRedPixel), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(Depths, DepthRangeTest,
                         testing::Values(DepthCase{"NearPlane", 0.0f, true}, DepthCase{"JustInsideFar", 0.999f, true},
                                         DepthCase{"BeyondFar", 1.01f, false},
                                         // GL's default range would keep this one.
                                         DepthCase{"BehindNear", -0.01f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ConventionsTest, NearerDepthWinsWhicheverIsDrawnFirst) {
  ClearTo(kBlack);
  const ColorVertex nearRed[] = {{-1, 1, 0.2f, kRed}, {3, 1, 0.2f, kRed}, {-1, -3, 0.2f, kRed}};
  const ColorVertex farGreen[] = {{-1, 1, 0.8f, kGreen}, {3, 1, 0.8f, kGreen}, {-1, -3, 0.8f, kGreen}};
  DrawColored(nearRed);
  DrawColored(farGreen);
  EXPECT_TRUE(Near(At(Frame(), kSize / 2, kSize / 2), kRedPixel));
}

TEST_F(ConventionsTest, AlphaBlendMixesBySourceAlpha) {
  ClearTo(kBlue);
  const uint32_t halfRed = 0x80FF0000;
  const ColorVertex cover[] = {{-1, 1, 0.5f, halfRed}, {3, 1, 0.5f, halfRed}, {-1, -3, 0.5f, halfRed}};
  device_->SetBlend(BlendMode::Alpha);
  DrawColored(cover);
  // 128/255 red over blue; the back buffer keeps no alpha, so the frame is opaque.
  EXPECT_TRUE(Near(At(Frame(), kSize / 2, kSize / 2), {128, 0, 127, 255}, 3));
}

TEST_F(ConventionsTest, AdditiveBlendAddsColours) {
  ClearTo(kBlue);
  const ColorVertex cover[] = {{-1, 1, 0.5f, kRed}, {3, 1, 0.5f, kRed}, {-1, -3, 0.5f, kRed}};
  device_->SetBlend(BlendMode::Additive);
  DrawColored(cover);
  EXPECT_TRUE(Near(At(Frame(), kSize / 2, kSize / 2), {255, 0, 255, 255}));
}

struct KeptAlphaCase {
  const char* name;
  uint32_t clear;  // premultiplied, as the target holds it
  BlendMode blend;
  uint32_t source;
  Rgba expected;
};

class KeptAlphaTest : public DeviceTest, public testing::WithParamInterface<KeptAlphaCase> {};

// A back buffer that keeps alpha holds premultiplied colour after every blend, so that the
// frame lays over any background as colour + background * (1 - alpha).
TEST_P(KeptAlphaTest, BlendsLeaveTheBackBufferPremultiplied) {
  const KeptAlphaCase& c = GetParam();
  std::string error;
  ASSERT_TRUE(device_->SetKeepAlpha(true, &error)) << error;
  ASSERT_TRUE(device_->Resize(kSize, kSize * 2, &error)) << error;  // the back buffer still keeps alpha
  ClearTo(c.clear);
  const ColorVertex cover[] = {{-1, 1, 0.5f, c.source}, {3, 1, 0.5f, c.source}, {-1, -3, 0.5f, c.source}};
  device_->SetBlend(c.blend);
  DrawColored(cover);
  EXPECT_TRUE(Near(At(Frame(), kSize / 2, kSize / 2), c.expected, 3));
}

INSTANTIATE_TEST_SUITE_P(
    Blends, KeptAlphaTest,
    testing::Values(KeptAlphaCase{"HalfOverNothing", 0x00000000, BlendMode::Alpha, 0x80FF0000, {128, 0, 0, 128}},
                    KeptAlphaCase{"HalfOverOpaque", kBlue, BlendMode::Alpha, 0x80FF0000, {128, 0, 127, 255}},
                    KeptAlphaCase{"HalfOverHalf", 0x80000080, BlendMode::Alpha, 0x80FF0000, {128, 0, 64, 191}},
                    KeptAlphaCase{"OpaqueOverNothing", 0x00000000, BlendMode::Alpha, kRed, {255, 0, 0, 255}},
                    // Added light covers nothing below it.
                    KeptAlphaCase{"AddedOverNothing", 0x00000000, BlendMode::Additive, kRed, {255, 0, 0, 0}},
                    KeptAlphaCase{"AddedOverHalf", 0x80000080, BlendMode::Additive, kRed, {255, 0, 128, 128}},
                    KeptAlphaCase{"ClearedTransparent", 0x00000000, BlendMode::Alpha, 0x00FF0000, {0, 0, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ConventionsTest, AnOpaqueBackBufferAgainReadsBackOpaque) {
  std::string error;
  ASSERT_TRUE(device_->SetKeepAlpha(true, &error)) << error;
  ASSERT_TRUE(device_->SetKeepAlpha(false, &error)) << error;
  ClearTo(0x00000000);
  const uint32_t halfRed = 0x80FF0000;
  const ColorVertex cover[] = {{-1, 1, 0.5f, halfRed}, {3, 1, 0.5f, halfRed}, {-1, -3, 0.5f, halfRed}};
  device_->SetBlend(BlendMode::Alpha);
  DrawColored(cover);
  EXPECT_TRUE(Near(At(Frame(), kSize / 2, kSize / 2), {128, 0, 0, 255}, 3));
}

const char* const kTexturedVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 3) in vec2 a_TexCoord0;
out vec2 v_TexCoord;
void main() { gl_Position = vec4(a_Position, 1.0); v_TexCoord = a_TexCoord0; }
)";
const char* const kTexturedPixelShader = R"(#version 330 core
uniform sampler2D u_Texture;
in vec2 v_TexCoord;
out vec4 o_Color;
void main() { o_Color = texture(u_Texture, v_TexCoord); }
)";

// A picture whose top half is red and bottom half green, as a PNG file would hold it.
std::vector<uint8_t> RedOverGreenPng(int size) {
  Image image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint8_t* p = image.rgba.data() + (static_cast<size_t>(y) * size + x) * 4;
      p[0] = y < size / 2 ? 255 : 0;
      p[1] = y < size / 2 ? 0 : 255;
      p[3] = 255;
    }
  return EncodePng(image);
}

TEST_F(ConventionsTest, TextureCoordinateOriginIsTheTopLeftOfThePicture) {
  const std::vector<uint8_t> png = RedOverGreenPng(16);
  std::unique_ptr<Texture> texture = LoadTextureMemory(png.data(), png.size(), L"red-over-green.png");
  ASSERT_TRUE(texture);
  auto program = Program::Create({kTexturedVertexShader, kTexturedPixelShader, "textured"});
  ASSERT_TRUE(program);
  struct Vertex {
    float x, y, z, u, v;
  };
  // A full-screen quad mapping (u, v) = (0, 0) to the top-left corner.
  const Vertex quad[] = {{-1, 1, 0.5f, 0, 0}, {1, 1, 0.5f, 1, 0}, {-1, -1, 0.5f, 0, 1},
                         {1, 1, 0.5f, 1, 0},  {1, -1, 0.5f, 1, 1}, {-1, -1, 0.5f, 0, 1}};
  const VertexLayout layout = VertexLayout{}.Add(VertexSemantic::Position, AttributeFormat::Float3)
                                  .Add(VertexSemantic::TexCoord0, AttributeFormat::Float2);
  ClearTo(kBlack);
  device_->SetProgram(program.get());
  device_->SetTexture(program->SamplerUnit("u_Texture"), texture.get(), {.address = TextureAddress::Clamp});
  ASSERT_TRUE(device_->Draw({.layout = &layout, .vertexData = quad, .vertexDataBytes = sizeof quad, .count = 6}));
  const Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, kSize / 2, kSize / 8), kRedPixel));
  EXPECT_TRUE(Near(At(frame, kSize / 2, kSize - kSize / 8), kGreenPixel));
  device_->SetTexture(0, nullptr);
}

}  // namespace
}  // namespace mirq::gfx::test
