// Making the device: failing cleanly without GL, and presenting into a real X11 window.
#include <gmock/gmock.h>

#include <cstdlib>

#include "device_fixture.h"
#include "support/x11_window.h"

namespace mirq::gfx::test {
namespace {

using testing::HasSubstr;

TEST(DeviceCreationTest, WithoutAnyUsableGlCreateFailsInsteadOfCrashing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, before EGL loads a driver
  EXPECT_EXIT(
      {
        // No EGL vendor library: the GL loader finds no implementation at all.
        setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/vendor.json", 1);
        std::string error;
        const bool made = Device::Create({}, &error) != nullptr;
        std::exit(!made && !error.empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(DeviceCreationTest, HeadlessDeviceCannotPresentToAWindow) {
  auto device = Device::Create({.width = 8, .height = 8}, nullptr);
  ASSERT_TRUE(device);
  std::string error;
  EXPECT_FALSE(device->Present(12345, &error));
  EXPECT_THAT(error, HasSubstr("headless"));
  EXPECT_TRUE(device->Present(0, &error)) << error;
}

TEST(DeviceCreationTest, DefaultSizeAndMultisampling) {
  auto device = Device::Create({}, nullptr);
  ASSERT_TRUE(device);
  EXPECT_EQ(device->width(), 640);
  EXPECT_EQ(device->height(), 480);
  EXPECT_THAT(device->samples(), testing::AnyOf(1, 4));
  auto single = Device::Create({.width = 8, .height = 8, .noMultisample = true}, nullptr);
  ASSERT_TRUE(single);
  EXPECT_EQ(single->samples(), 1);
}

TEST(DeviceCreationTest, SoftwareRasterisersFilterWithoutAnisotropyUnlessTold) {
  struct Case {
    const char* renderer;
    bool software;
  };
  for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                        Case{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
                        Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false}, Case{"", false}})
    EXPECT_EQ(IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;

  auto automatic = Device::Create({.width = 8, .height = 8}, nullptr);
  ASSERT_TRUE(automatic);
  if (IsSoftwareRasteriser(automatic->description())) EXPECT_EQ(automatic->anisotropyLimit(), 1.0f);
  else EXPECT_GT(automatic->anisotropyLimit(), 1.0f);
  automatic.reset();
  auto told = Device::Create({.width = 8, .height = 8, .anisotropyLimit = 4}, nullptr);
  ASSERT_TRUE(told);
  EXPECT_EQ(told->anisotropyLimit(), 4.0f);
}

TEST(X11WindowTest, FramePresentedIntoAWindowAppearsRightSideUp) {
  constexpr int kSize = 32;
  std::unique_ptr<mirq::test::X11Window> window = mirq::test::X11Window::Open(kSize, kSize);
  if (!window) GTEST_SKIP() << "no X server and no Xvfb";
  std::string error;
  auto device = Device::Create({.window = window->id(), .width = kSize, .height = kSize}, &error);
  ASSERT_TRUE(device) << error;
  auto program = Program::Create({kColorVertexShader, kColorPixelShader, "color"});
  ASSERT_TRUE(program);
  device->Clear({.argb = kGreen});
  const ColorVertex topHalf[] = {{-1, 1, 0.5f, kRed}, {1, 1, 0.5f, kRed}, {1, 0, 0.5f, kRed},
                                 {-1, 1, 0.5f, kRed}, {1, 0, 0.5f, kRed}, {-1, 0, 0.5f, kRed}};
  device->SetProgram(program.get());
  ASSERT_TRUE(device->Draw({.layout = &ColorLayout(), .vertexData = topHalf, .vertexDataBytes = sizeof topHalf,
                            .count = 6}));
  ASSERT_TRUE(device->Present(window->id(), &error)) << error;

  std::vector<uint8_t> frame(kSize * kSize * 4);
  ASSERT_TRUE(device->ReadFrame(frame.data(), kSize * 4, &error)) << error;
  EXPECT_EQ(frame[(2 * kSize + 16) * 4 + 0], 255);            // red at the top
  EXPECT_EQ(frame[((kSize - 3) * kSize + 16) * 4 + 1], 255);  // green at the bottom
  // What the window shows: the same picture, not upside down.
  EXPECT_EQ(window->ShownPixel(16, 2, 0xFF0000u), 0xFF0000u);
  EXPECT_EQ(window->ShownPixel(16, kSize - 3, 0x00FF00u), 0x00FF00u);
  program.reset();
  device.reset();
}

}  // namespace
}  // namespace mirq::gfx::test
