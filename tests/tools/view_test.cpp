// mirq view: a click selects what the window shows there, keys step the progress and clear
// the selection; without a display or with a file that does not load it says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "support/x_server.h"
#include "tool_run.h"
#include "viewer_session.h"

namespace mirq::test {
namespace {

constexpr uint32_t kEditorBackground = 0xC8C8C8;

// The selected object's bounding box: 0x77FFFF00 drawn nine times over, nearly opaque.
bool SelectionYellow(uint32_t rgb) {
  const int r = static_cast<int>(rgb >> 16 & 255), g = static_cast<int>(rgb >> 8 & 255), b = static_cast<int>(rgb & 255);
  return r >= 220 && g >= 220 && std::abs(r - g) <= 20 && b <= 60;
}

size_t YellowPixels(const Screenshot& shot) {
  return static_cast<size_t>(std::count_if(shot.rgb.begin(), shot.rgb.end(), SelectionYellow));
}

std::filesystem::path SpinningBox() { return DefaultLibrary() / "effect" / "Demo" / "SpinningBox.MIRQ"; }

TEST(MirqView, AClickSelectsWhatIsDrawnThereAndKeysMoveTheProgress) {
  std::string why;
  bool skipped = false;
  const auto viewer =
      ViewerSession::Start({"view", SpinningBox().string(), "--library", DefaultLibrary().string()}, why, skipped);
  if (skipped) GTEST_SKIP() << why;
  ASSERT_TRUE(viewer) << why;
  // View 2 looks at the box from the side, on the editor views' grey.
  viewer->Key("2");
  const Screenshot plain =
      viewer->WaitFor([](const Screenshot& s) { return s.width > 0 && s.At(2, 2) == kEditorBackground; });
  ASSERT_GT(plain.width, 0);
  ASSERT_EQ(plain.At(2, 2), kEditorBackground);
  EXPECT_TRUE(viewer->WaitForTitle(" - 0%")) << viewer->Title();
  const size_t unselected = YellowPixels(plain);

  // The box stands at z 6: a tenth of the side view's width right of its middle.
  viewer->Click(0.6, 0.5);
  const auto selected = [&](const Screenshot& s) { return YellowPixels(s) > unselected + 200; };
  const Screenshot picked = viewer->WaitFor(selected);
  EXPECT_TRUE(selected(picked)) << YellowPixels(picked) << " selection pixels, " << unselected << " before";

  // Right steps one percent on: the box has turned, still selected.
  viewer->Key("Right");
  EXPECT_TRUE(viewer->WaitForTitle(" - 1%")) << viewer->Title();
  const Screenshot stepped = viewer->WaitFor([&](const Screenshot& s) { return s.rgb != picked.rgb; });
  EXPECT_NE(stepped.rgb, picked.rgb);
  EXPECT_TRUE(selected(stepped));

  viewer->Key("Escape");
  const auto cleared = [&](const Screenshot& s) { return YellowPixels(s) < unselected + 50; };
  EXPECT_TRUE(cleared(viewer->WaitFor(cleared)));
}

// The display variable for one test, put back afterwards.
class DisplayVariable {
 public:
  DisplayVariable() {
    if (const char* value = std::getenv("DISPLAY")) saved_ = value;
  }
  ~DisplayVariable() {
    if (saved_.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", saved_.c_str(), 1);
  }

 private:
  std::string saved_;
};

TEST(MirqView, WithoutADisplaySaysSoAndFails) {
  const DisplayVariable keep;
  unsetenv("DISPLAY");
  TempDir dir;
  const ToolRun run = RunTool(dir, "view " + Quoted(SpinningBox()));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("needs a display"), std::string::npos) << run.err;
}

TEST(MirqView, WhatCannotBeShownFailsWithTheReason) {
  const auto server = XServer::Start(XServer::Use::kXvfb);
  if (!server) GTEST_SKIP() << "no Xvfb to run the viewer on";
  TempDir dir;
  std::ofstream(dir.path() / "broken.MIRQ") << "not an effect";
  std::ofstream(dir.path() / "picture.png") << "not a picture either";
  const struct {
    std::string args, reason;
  } cases[] = {
      {Quoted(dir.path() / "broken.MIRQ"), "broken.MIRQ: not a library file"},
      {Quoted(dir.path() / "missing.MIRQ"), "missing.MIRQ: no such file"},
      {Quoted(SpinningBox()) + " --channel 1=" + Quoted(dir.path() / "picture.png"), "picture.png: not a picture"},
      
  };
  for (const auto& c : cases) {
    const ToolRun run = RunTool(dir, "view " + c.args + " --library " + Quoted(DefaultLibrary()));
    EXPECT_EQ(run.status, 1) << c.args;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.args << ": " << run.err;
  }
}

}  // namespace
}  // namespace mirq::test
