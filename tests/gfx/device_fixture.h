// A small headless device, a vertex-colour program and pixel probes for the gfx tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "gfx/device.h"
#include "gfx/image.h"
#include "gfx/program.h"

namespace mirq::gfx::test {

struct ColorVertex {
  float x, y, z;
  uint32_t argb;
};

struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};
void PrintTo(const Rgba& c, std::ostream* os);

// Each channel within tolerance.
testing::AssertionResult Near(const Rgba& actual, const Rgba& expected, int tolerance = 2);

inline constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kBlack = 0xFF000000;
inline const Rgba kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255}, kBluePixel{0, 0, 255, 255},
    kBlackPixel{0, 0, 0, 255};

// Vertex-coloured positions, transformed by the uniform "u_Transform" (identity until set).
extern const char* const kColorVertexShader;
extern const char* const kColorPixelShader;
const VertexLayout& ColorLayout();

class DeviceTest : public testing::Test {
 protected:
  static constexpr int kSize = 32;
  void SetUp() override;
  void TearDown() override;

  void ClearTo(uint32_t argb) { device_->Clear({.argb = argb}); }
  void DrawColored(std::span<const ColorVertex> vertices, Primitive primitive = Primitive::TriangleList);
  Image Frame();  // present offscreen, then read back
  Rgba At(const Image& frame, int x, int y) const;

  std::unique_ptr<Device> device_;
  std::unique_ptr<Program> colorProgram_;
};

}  // namespace mirq::gfx::test
