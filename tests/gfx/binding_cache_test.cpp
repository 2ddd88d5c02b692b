// The device binds a texture, sampler or vertex buffer only when it differs from the one it
// bound last. These draws would show the wrong picture if it kept a binding that GL no longer
// holds: after an upload that went through the sampled units, or GL calls made round the
// device.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "device_fixture.h"
#include "gfx/buffer.h"
#include "gfx/gl_api.h"
#include "gfx/texture.h"

namespace mirq::gfx::test {
namespace {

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

struct Vertex {
  float x, y, z, u, v;
};
// A full-screen quad.
constexpr Vertex kQuad[] = {{-1, 1, 0.5f, 0, 0}, {1, 1, 0.5f, 1, 0}, {-1, -1, 0.5f, 0, 1},
                            {1, 1, 0.5f, 1, 0},  {1, -1, 0.5f, 1, 1}, {-1, -1, 0.5f, 0, 1}};

class BindingCacheTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    program_ = Program::Create({kTexturedVertexShader, kTexturedPixelShader, "textured"});
    ASSERT_TRUE(program_);
    unit_ = program_->SamplerUnit("u_Texture");
    ASSERT_GE(unit_, 0);
    quad_ = Buffer::Create({.size = sizeof kQuad, .data = kQuad}, nullptr);
    ASSERT_TRUE(quad_);
  }
  void TearDown() override {
    quad_.reset();
    program_.reset();
    DeviceTest::TearDown();
  }

  // A 2 x 2 picture of one colour, 0xAARRGGBB.
  static std::unique_ptr<Texture> Plain(uint32_t argb) {
    uint8_t rgba[16];
    for (int i = 0; i < 4; ++i) {
      rgba[i * 4 + 0] = static_cast<uint8_t>(argb >> 16);
      rgba[i * 4 + 1] = static_cast<uint8_t>(argb >> 8);
      rgba[i * 4 + 2] = static_cast<uint8_t>(argb);
      rgba[i * 4 + 3] = static_cast<uint8_t>(argb >> 24);
    }
    return Texture::Create({.width = 2, .height = 2, .rgba = rgba}, nullptr);
  }

  // The centre pixel of one frame showing texture over the whole target.
  Rgba Shows(const Texture* texture) {
    ClearTo(kBlack);
    device_->SetProgram(program_.get());
    device_->SetTexture(unit_, texture, {.address = TextureAddress::Clamp});
    EXPECT_TRUE(device_->Draw({.layout = &layout_, .vertices = quad_.get(), .count = 6}));
    return At(Frame(), kSize / 2, kSize / 2);
  }

  std::unique_ptr<Program> program_;
  int unit_ = -1;
  std::unique_ptr<Buffer> quad_;
  const VertexLayout layout_ = VertexLayout{}.Add(VertexSemantic::Position, AttributeFormat::Float3)
                                   .Add(VertexSemantic::TexCoord0, AttributeFormat::Float2);
};

TEST_F(BindingCacheTest, TexturesTakingTurnsOnOneUnitEachShow) {
  auto red = Plain(kRed), green = Plain(kGreen);
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(Near(Shows(red.get()), kRedPixel)) << round;
    EXPECT_TRUE(Near(Shows(green.get()), kGreenPixel)) << round;
  }
  EXPECT_TRUE(Near(Shows(nullptr), kBlackPixel));
  EXPECT_TRUE(Near(Shows(red.get()), kRedPixel));
}

TEST_F(BindingCacheTest, BuffersAndVerticesFromMemoryTakingTurnsAreEachDrawn) {
  auto red = Plain(kRed);
  // The left half of the target from one buffer, the right half from another, the whole from
  // memory at an offset into the stream.
  auto half = [](float from) {
    std::array<Vertex, 6> v;
    for (size_t i = 0; i < v.size(); ++i) v[i] = {kQuad[i].x < 0 ? from : from + 1, kQuad[i].y, 0.5f, kQuad[i].u, kQuad[i].v};
    return v;
  };
  const auto leftVertices = half(-1), rightVertices = half(0);
  auto left = Buffer::Create({.size = sizeof leftVertices, .data = leftVertices.data()}, nullptr);
  auto right = Buffer::Create({.size = sizeof rightVertices, .data = rightVertices.data()}, nullptr);
  ASSERT_TRUE(left && right);
  struct Draw {
    const char* name;
    DrawDesc desc;
    bool leftShown, rightShown;
  };
  const Draw draws[] = {
      {"left", {.layout = &layout_, .vertices = left.get(), .count = 6}, true, false},
      {"right", {.layout = &layout_, .vertices = right.get(), .count = 6}, false, true},
      // Only the second triangle covers the lower right corner.
      {"right from its second triangle on",
       {.layout = &layout_, .vertices = right.get(), .vertexOffset = 3 * sizeof(Vertex), .count = 3}, false, true},
      {"memory", {.layout = &layout_, .vertexData = kQuad, .vertexDataBytes = sizeof kQuad, .count = 6}, true, true},
      {"left again", {.layout = &layout_, .vertices = left.get(), .count = 6}, true, false},
  };
  for (int round = 0; round < 2; ++round)
    for (const Draw& d : draws) {
      ClearTo(kBlack);
      device_->SetProgram(program_.get());
      device_->SetTexture(unit_, red.get());
      ASSERT_TRUE(device_->Draw(d.desc)) << d.name;
      const Image frame = Frame();
      EXPECT_TRUE(Near(At(frame, 2, kSize - 2), d.leftShown ? kRedPixel : kBlackPixel)) << d.name;
      EXPECT_TRUE(Near(At(frame, kSize - 2, kSize - 2), d.rightShown ? kRedPixel : kBlackPixel)) << d.name;
    }
}

// What may happen between two draws of the same texture without the device knowing.
struct Interruption {
  const char* name;
  std::function<void()> act;
  bool forget;  // the device is told afterwards
};

TEST_F(BindingCacheTest, WhatHappensBetweenDrawsLeavesTheBoundTextureShowing) {
  auto red = Plain(kRed);
  std::unique_ptr<Texture> made;
  const Interruption cases[] = {
      {"a texture made", [&] { made = Plain(kGreen); }, false},
      {"a buffer made", [&] { Buffer::Create({.size = 64}, nullptr); }, false},
      {"GL binding round the device",
       [&] {
         made = Plain(kGreen);
         glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit_));
         glBindTexture(GL_TEXTURE_2D, made->glName());
         glBindSampler(static_cast<GLuint>(unit_), 0);
         glBindBuffer(GL_ARRAY_BUFFER, 0);
         glBindVertexArray(0);
         glUseProgram(0);
         glActiveTexture(GL_TEXTURE0);
       },
       true},
  };
  for (const Interruption& c : cases) {
    ASSERT_TRUE(Near(Shows(red.get()), kRedPixel)) << c.name;
    c.act();
    if (c.forget) device_->ForgetBindings();
    EXPECT_TRUE(Near(Shows(red.get()), kRedPixel)) << c.name;
  }
}

}  // namespace
}  // namespace mirq::gfx::test
