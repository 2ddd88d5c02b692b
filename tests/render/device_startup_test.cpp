// Engine start-up on a real GL device: headless, in an X11 window, resizing and release.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "gfx/device.h"
#include "gfx/live_objects.h"
#include "mirq/mirq.h"
#include "render/shared_resources.h"
#include "support/test_support.h"
#include "support/x11_window.h"

namespace {

class DeviceStartup : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(64, 48);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }
  CMirqInf* engine = getMirq();
  CMirqCore& core = mirq::EngineCore();
};

TEST_F(DeviceStartup, HeadlessStartLeavesOneNewEffectAndTheSharedResources) {
  EXPECT_EQ(engine->GetEffectNums(), 1);
  ASSERT_NE(engine->GetEffect(), nullptr);
  EXPECT_EQ(engine->GetEffect()->IsNewProject(), 1);
  EXPECT_EQ(engine->getLanguageType(), MIRQ_LANGUAGE_ENGLISH);
  EXPECT_STREQ(engine->GetEffect()->CreateObject(nullptr, nullptr)->GetObjectName(), L"null");
  EXPECT_STREQ(engine->GetEffect()->AddLight(nullptr)->GetLightName(), L"light");
  ASSERT_NE(core.resources(), nullptr);
  EXPECT_EQ(core.resources()->gridVertexCount(), 84);
  EXPECT_NE(core.resources()->objectLineEffect(), nullptr);
  EXPECT_NE(core.resources()->editorLineEffect(), nullptr);
  EXPECT_NE(core.resources()->lineDrawer(), nullptr);
  EXPECT_EQ(engine->ResetCamera(1), S_OK);  // the view cameras exist
  // The projection's aspect is the back buffer's.
  EXPECT_NEAR(core.projection()._22 / core.projection()._11, 64.0f / 48.0f, 1e-5f);
}

TEST_F(DeviceStartup, ReadFrameHandsOutTheBackBufferTopRowFirst) {
  core.device()->Clear({.argb = 0xFF102030});
  core.device()->Present(0, nullptr);
  std::vector<uint8_t> frame(64 * 48 * 4 + 64, 0);
  ASSERT_EQ(engine->ReadFrame(frame.data(), 64 * 4 + 1), S_OK);  // any pitch of at least a row
  EXPECT_EQ(frame[0], 0x10);
  EXPECT_EQ(frame[1], 0x20);
  EXPECT_EQ(frame[2], 0x30);
  EXPECT_EQ(frame[3], 0xFF);
  EXPECT_EQ(engine->ReadFrame(frame.data(), 64 * 4 - 1), E_FAIL);
  EXPECT_EQ(engine->ReadFrame(nullptr, 64 * 4), E_FAIL);
}

// The editor's views take the fill mode by width; the device itself stays solid, so the
// effect's own view and every preview draw filled at any size.
TEST_F(DeviceStartup, SetPixelResizesAndSwitchesTheEditorsFillModeByWidth) {
  struct Case {
    unsigned width, height;
    bool wireframe;
  };
  const Case cases[] = {{640, 480, true}, {800, 600, true}, {1024, 768, false}, {800, 600, false}, {640, 480, true}};
  for (const Case& c : cases) {
    ASSERT_EQ(engine->SetPixel(c.width, c.height), S_OK);
    EXPECT_EQ(engine->GetWidth(), c.width);
    EXPECT_EQ(core.device()->width(), static_cast<int>(c.width));
    EXPECT_EQ(core.wireframe(), c.wireframe) << c.width;
    EXPECT_EQ(core.device()->renderState().fill, mirq::gfx::FillMode::Solid);
    EXPECT_NE(core.resources()->editorLineEffect(), nullptr);  // restored after the reset
  }
}

TEST_F(DeviceStartup, DeleteMirqLeavesNoGlObjectAlive) {
  ASSERT_GT(mirq::gfx::LiveGlObjectsTotal(), 0);
  engine->DeleteMirq();
  EXPECT_EQ(mirq::gfx::LiveGlObjectsTotal(), 0);
  EXPECT_EQ(engine->GetEffectNums(), 0);
  std::vector<uint8_t> frame(64 * 48 * 4);
  EXPECT_EQ(engine->ReadFrame(frame.data(), 64 * 4), E_FAIL);
  // A second start works too.
  ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_CHINESE), S_OK);
  EXPECT_EQ(engine->GetEffectNums(), 1);
}

TEST(DeviceStartupWindow, StartsInAnX11WindowAndPresentsThere) {
  std::unique_ptr<mirq::test::X11Window> window = mirq::test::X11Window::Open(32, 32);
  if (!window) GTEST_SKIP() << "no X server and no Xvfb";
  CMirqInf* engine = getMirq();
  engine->SetPixel(32, 32);
  ASSERT_EQ(engine->Init(window->id(), nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  mirq::gfx::Device* device = mirq::EngineCore().device();
  device->Clear({.argb = 0xFF0000FF});
  std::string error;
  ASSERT_TRUE(device->Present(window->id(), &error)) << error;
  EXPECT_EQ(window->ShownPixel(16, 16, 0x0000FFu), 0x0000FFu);
  engine->DeleteMirq();
  engine->SetPixel(640, 480);
}

TEST(DeviceStartupWithoutGl, FailsAndLeavesTheDeviceFreeMembersWorking) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, before EGL loads a driver
  EXPECT_EXIT(
      {
        setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/vendor.json", 1);
        CMirqInf* engine = getMirq();
        bool failed = engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) == E_FAIL;
        bool usable = engine->NewProject() == S_OK && engine->SetEffectName(L"x") == S_OK &&
                      engine->GetEffect()->CreateObject(nullptr, nullptr) != nullptr;
        std::exit(failed && usable ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
