#include "device_fixture.h"

#include <cstdlib>
#include <ostream>

namespace mirq::gfx::test {

const char* const kColorVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_Transform = mat4(1.0);
out vec4 v_Color;
void main() {
  gl_Position = vec4(a_Position, 1.0) * u_Transform;
  v_Color = a_Color;
}
)";

const char* const kColorPixelShader = R"(#version 330 core
in vec4 v_Color;
out vec4 o_Color;
void main() { o_Color = v_Color; }
)";

const VertexLayout& ColorLayout() {
  static const VertexLayout layout =
      VertexLayout{}.Add(VertexSemantic::Position, AttributeFormat::Float3).Add(VertexSemantic::Color,
                                                                                AttributeFormat::ColorArgb8);
  return layout;
}

void PrintTo(const Rgba& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }

testing::AssertionResult Near(const Rgba& actual, const Rgba& expected, int tolerance) {
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "pixel " << testing::PrintToString(actual) << ", expected "
                                     << testing::PrintToString(expected) << " +-" << tolerance;
}

void DeviceTest::SetUp() {
  std::string error;
  device_ = Device::Create({.width = kSize, .height = kSize}, &error);
  ASSERT_TRUE(device_) << error;
  colorProgram_ = Program::Create({.vertexSource = kColorVertexShader, .pixelSource = kColorPixelShader,
                                   .label = "color"});
  ASSERT_TRUE(colorProgram_);
}

void DeviceTest::TearDown() {
  colorProgram_.reset();
  device_.reset();
}

void DeviceTest::DrawColored(std::span<const ColorVertex> vertices, Primitive primitive) {
  device_->SetProgram(colorProgram_.get());
  std::string error;
  ASSERT_TRUE(device_->Draw({.primitive = primitive, .layout = &ColorLayout(), .vertexData = vertices.data(),
                             .vertexDataBytes = vertices.size_bytes(),
                             .count = static_cast<uint32_t>(vertices.size())}, &error))
      << error;
}

Image DeviceTest::Frame() {
  std::string error;
  EXPECT_TRUE(device_->Present(0, &error)) << error;
  Image frame;
  frame.width = device_->width();
  frame.height = device_->height();
  frame.rgba.resize(static_cast<size_t>(frame.width) * frame.height * 4);
  EXPECT_TRUE(device_->ReadFrame(frame.rgba.data(), static_cast<size_t>(frame.width) * 4, &error)) << error;
  return frame;
}

Rgba DeviceTest::At(const Image& frame, int x, int y) const {
  const uint8_t* p = frame.pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace mirq::gfx::test
