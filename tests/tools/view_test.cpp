// mirq view: a click selects what the window shows there, keys step the progress and clear
// the selection; without a display or with a file that does not load it says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <fstream>
#include <thread>

#include <mirq/mirq.h>

#include "gfx/image_codec.h"
#include "support/test_support.h"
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

// One colour all over.
std::vector<uint8_t> Plain(uint8_t r, uint8_t g, uint8_t b) {
  gfx::Image image{64, 48, {}};
  for (int i = 0; i < 64 * 48; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
  return gfx::EncodePng(image);
}

// The share of the viewport's pixels where the channel's colour clearly leads.
double RedShare(const Screenshot& s) {
  const auto red = [](uint32_t rgb) { return (rgb >> 16 & 255) > 100 && (rgb & 255) < 40; };
  return static_cast<double>(std::count_if(s.rgb.begin(), s.rgb.end(), red)) / static_cast<double>(s.rgb.size());
}
double BlueShare(const Screenshot& s) {
  const auto blue = [](uint32_t rgb) { return (rgb & 255) > 100 && (rgb >> 16 & 255) < 40; };
  return static_cast<double>(std::count_if(s.rgb.begin(), s.rgb.end(), blue)) / static_cast<double>(s.rgb.size());
}

// A transition between the user's own two pictures: channel 1's red fills the effect camera's
// view at the start, space plays it (round and round) through to channel 2's blue, and Ctrl+S
// twice (the first asks) writes the effect over its file with a new preview, drawn from those
// pictures.
TEST(MirqView, ChannelPicturesPlayAndSave) {
  TempDir dir;
  const auto first = dir.write("red.png", Plain(230, 20, 20));
  const auto second = dir.write("blue.png", Plain(20, 20, 230));
  const auto effect = dir.path() / "Peel.MIRQ";
  std::filesystem::copy_file(DemoEffect("PagePeel"), effect);
  const std::string before = Slurp(effect);
  std::string why;
  bool skipped = false;
  const auto viewer = ViewerSession::Start({"view", effect.string(), "--library", DefaultLibrary().string(), "--channel",
                                            "1=" + first.string(), "--channel", "2=" + second.string(),
                                            "--channel-fit", "fill"},
                                           why, skipped);
  if (skipped) GTEST_SKIP() << why;
  ASSERT_TRUE(viewer) << why;
  const Screenshot start = viewer->WaitFor([](const Screenshot& s) { return s.width > 0 && RedShare(s) > 0.9; });
  EXPECT_GT(RedShare(start), 0.9);

  viewer->Key("space");
  const Screenshot later = viewer->WaitFor([](const Screenshot& s) { return BlueShare(s) > 0.5; });
  EXPECT_GT(BlueShare(later), 0.5) << viewer->Title();

  // The first Ctrl+S only asks: the file stays as it was until the second.
  viewer->Key("s", "Control_L");
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(Slurp(effect), before) << "the first Ctrl+S wrote over the file";
  viewer->Key("s", "Control_L");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Slurp(effect) == before && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(Slurp(effect) != before) << "Ctrl+S wrote nothing";
  // Whole again when the writer has renamed it into place: it loads, and the first frame of
  // its new preview shows channel 1's red.
  ASSERT_EQ(RunTool(dir, "dump " + Quoted(effect)).status, 0);
  ASSERT_EQ(RunTool(dir, "preview " + Quoted(effect) + " -o " + Quoted(dir.path() / "preview.gif")).status, 0);
  const auto preview = gfx::DecodeImageFile(dir.path() / "preview.gif", nullptr);
  ASSERT_TRUE(preview);
  Screenshot firstFrame{preview->width, preview->height, {}};
  for (size_t i = 0; i + 3 < preview->rgba.size(); i += 4)
    firstFrame.rgb.push_back(uint32_t(preview->rgba[i]) << 16 | uint32_t(preview->rgba[i + 1]) << 8 | preview->rgba[i + 2]);
  EXPECT_GT(RedShare(firstFrame), 0.6);
}

// Two boxes far from where the view cameras would stand unframed, one glowing red and one green
// (the camera's lines are blue).
std::filesystem::path FarApartBoxes(const TempDir& dir) {
  const auto effect = dir.path() / "FarApart.MIRQ";
  ApplicationFolderScope folder(DefaultLibrary().wstring() + L"/");
  CMirqInf* engine = getMirq();
  engine->SetPixel(64, 48);
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) == S_OK) {
    CEffectInf* made = engine->GetEffect();
    const struct {
      _D3DVECTOR at;
      _ColorDataParams colour;
    } boxes[] = {{{-25, 12, 40}, {255, 0, 0}}, {{30, -8, -20}, {0, 255, 0}}};
    for (const auto& box : boxes) {
      std::wstring file = L"object\\Basic\\Box.ZRO";
      CObjectInf* object = made->CreateObject(file.data(), nullptr);
      if (!object) continue;
      object->SetMove(box.at, 0);
      object->SetMaterialType(0, MATERIAL_COLOR, {0, 0, 0, 1}, nullptr, 0);
      for (int part = 0; part < object->GetNumMaterial(); ++part) {
        object->GetMaterial(part)->SetBaseColorFrame(box.colour, 0);
        object->GetMaterial(part)->SetEmissiveColorFrame(box.colour, 0);
      }
    }
    engine->SaveEffect(effect.wstring().c_str(), 0);
  }
  engine->DeleteMirq();
  return effect;
}

// Views 1..3 start framed on the scene: whatever stands where, every object shows in each.
TEST(MirqView, TheEditorViewsStartWithEveryObjectInSight) {
  TempDir dir;
  const auto effect = FarApartBoxes(dir);
  ASSERT_TRUE(std::filesystem::exists(effect));
  std::string why;
  bool skipped = false;
  const auto viewer =
      ViewerSession::Start({"view", effect.string(), "--library", DefaultLibrary().string()}, why, skipped);
  if (skipped) GTEST_SKIP() << why;
  ASSERT_TRUE(viewer) << why;
  // Pixels where one channel clearly leads: the boxes, not the grey grid or the blue camera lines.
  const auto pixels = [](const Screenshot& s, int channel) {
    return std::count_if(s.rgb.begin(), s.rgb.end(), [channel](uint32_t rgb) {
      const int red = static_cast<int>(rgb >> 16 & 255), green = static_cast<int>(rgb >> 8 & 255);
      return channel == 0 ? red > green + 60 : green > red + 60;
    });
  };
  const auto both = [&](const Screenshot& s) { return s.width > 0 && pixels(s, 0) > 40 && pixels(s, 1) > 40; };
  for (const char* view : {"1", "2", "3"}) {
    SCOPED_TRACE(std::string("view ") + view);
    viewer->Key(view);
    const Screenshot shot = viewer->WaitFor(both);
    EXPECT_TRUE(both(shot)) << pixels(shot, 0) << " red pixels, " << pixels(shot, 1) << " green";
  }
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
