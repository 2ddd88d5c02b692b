// mirq edit driven as a user drives it, on an Xvfb of its own: a first transition made from
// nothing and saved, the question before unsaved changes are lost, the library, the file
// dialog and the channels menu.
#include <gtest/gtest.h>

#include <mirq/mirq.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "gfx/image_codec.h"
#include "support/test_support.h"
#include "tool_run.h"
#include "viewer_session.h"

namespace mirq::test {
namespace {

std::vector<uint8_t> Red() {
  gfx::Image image{64, 36, {}};
  for (int i = 0; i < 64 * 36; ++i) image.rgba.insert(image.rgba.end(), {230, 20, 20, 255});
  return gfx::EncodePng(image);
}

// The mean column of the frame's red pixels, as a share of its width; -1 without any.
double RedColumn(const std::filesystem::path& png) {
  const auto image = gfx::DecodeImageFile(png, nullptr);
  if (!image) return -1;
  double sum = 0, count = 0;
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x) {
      const uint8_t* p = &image->rgba[(static_cast<size_t>(y) * static_cast<size_t>(image->width) + static_cast<size_t>(x)) * 4];
      if (p[0] > 120 && p[1] < 60 && p[2] < 60) sum += x, ++count;
    }
  return count > 0 ? sum / count / image->width : -1;
}

// Ctrl+L puts the keyboard on the line for changes; it has it from the next frame on.
void TypeLines(const ViewerSession& editor, const std::string& lines) {
  editor.Key("l", "Control_L");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  editor.Type(lines);
}

bool WaitForFile(const std::filesystem::path& file) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return std::filesystem::exists(file);
}

TEST(MirqEdit, AFirstTransitionFromNothingSavesWhatWasTyped) {
  TempDir dir;
  const auto red = dir.write("red.png", Red());
  const auto effect = dir.path() / "First.MIRQ";
  std::string why;
  bool skipped = false;
  const auto editor = ViewerSession::Start({"edit", "--library", DefaultLibrary().string()}, why, skipped);
  if (skipped) GTEST_SKIP() << why;
  ASSERT_TRUE(editor) << why;
  EXPECT_TRUE(editor->WaitForTitle(" - 0%")) << editor->Title();
  EXPECT_NE(editor->Title().find("untitled"), std::string::npos) << editor->Title();
  TypeLines(*editor, "add plane\nchannel 1\nprogress 0\nmove -1 0 5\nprogress 100\nmove 1 0 5\n");
  EXPECT_TRUE(editor->WaitForTitle("* - 100%")) << editor->Title();
  editor->Type("add text Hello\nsave " + effect.string() + "\n");
  ASSERT_TRUE(WaitForFile(effect)) << editor->Title();
  EXPECT_TRUE(editor->WaitForTitle("First.MIRQ - 100%")) << editor->Title();

  // The plane shows channel 1 and goes from left to right.
  double previous = -1;
  for (const char* progress : {"0", "50", "100"}) {
    const auto frame = dir.path() / (std::string("at") + progress + ".png");
    const ToolRun run = RunTool(dir, "render " + Quoted(effect) + " --library " + Quoted(DefaultLibrary()) +
                                         " --channel 1=" + Quoted(red) + " --size 192x108 --progress " + progress +
                                         " -o " + Quoted(frame));
    ASSERT_EQ(run.status, 0) << run.err;
    const double column = RedColumn(frame);
    EXPECT_GT(column, previous) << "at " << progress << "%";
    previous = column;
  }

  // The keys are in the file.
  ApplicationFolderScope folder(DefaultLibrary().wstring() + L"/");
  CMirqInf* engine = getMirq();
  engine->SetPixel(64, 36);
  ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  engine->ShutdownEffect();
  ASSERT_EQ(engine->LoadEffect(effect.wstring().c_str()), S_OK);
  engine->SetRenderEffect(engine->GetEffectNums() - 1);
  CEffectInf* loaded = engine->GetEffect();
  ASSERT_EQ(loaded->GetChileNum(), 2);
  CObjectInf* plane = loaded->GetChild(0);
  std::vector<int> keys;
  plane->CheckUpFrame(keys);
  EXPECT_EQ(keys, (std::vector<int>{0, 100}));
  _D3DVECTOR start{}, end{};
  plane->GetPosition(start, 0);
  plane->GetPosition(end, 100);
  EXPECT_FLOAT_EQ(start.x, -1);
  EXPECT_FLOAT_EQ(end.x, 1);
  EXPECT_EQ(plane->GetMaterialType(0), MATERIAL_VIDEO);
  EXPECT_EQ(plane->GetVideoNum(0), 1);
  EXPECT_EQ(loaded->GetChild(1)->IsFontObject(), 1);
  engine->DeleteMirq();
}

// The first root object's position at a frame in a saved effect, read through the exported classes.
_D3DVECTOR SavedPosition(const std::filesystem::path& effect, int frame, std::vector<int>& keys) {
  ApplicationFolderScope folder(DefaultLibrary().wstring() + L"/");
  CMirqInf* engine = getMirq();
  engine->SetPixel(64, 36);
  _D3DVECTOR position{};
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) == S_OK) {
    engine->ShutdownEffect();
    if (engine->LoadEffect(effect.wstring().c_str()) == S_OK) {
      engine->SetRenderEffect(engine->GetEffectNums() - 1);
      CObjectInf* object = engine->GetEffect()->GetChild(0);
      object->GetPosition(position, frame);
      object->CheckUpFrame(keys);
    }
  }
  engine->DeleteMirq();
  return position;
}

TEST(MirqEdit, AShiftDragInTheViewMovesTheSelectionWhereThePointerGoes) {
  TempDir dir;
  const auto effect = dir.path() / "Dragged.MIRQ";
  std::string why;
  bool skipped = false;
  const auto editor = ViewerSession::Start({"edit", "--library", DefaultLibrary().string()}, why, skipped);
  if (skipped) GTEST_SKIP() << why;
  ASSERT_TRUE(editor) << why;
  ASSERT_TRUE(editor->WaitForTitle("untitled - 0%")) << editor->Title();
  TypeLines(*editor, "add plane\nprogress 40\nmove 0 0 5\n");
  ASSERT_TRUE(editor->WaitForTitle("* - 40%")) << editor->Title();
  // A fifth of the view to the right and a tenth of it up, where the view is ten units across.
  editor->Drag(0.5, 0.5, 0.7, 0.4, "Shift_L");
  editor->Key("l", "Control_L");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  editor->Type("save " + effect.string() + "\n");
  ASSERT_TRUE(WaitForFile(effect));
  std::vector<int> keys;
  const _D3DVECTOR moved = SavedPosition(effect, 40, keys);
  const Screenshot view = editor->Viewport();
  ASSERT_GT(view.width, 0);
  EXPECT_NEAR(moved.x, 2, 0.05);
  EXPECT_NEAR(moved.y, 0.1 * view.height * 10 / view.width, 0.05);
  EXPECT_FLOAT_EQ(moved.z, 5);
  EXPECT_EQ(keys, (std::vector<int>{0, 40, 100}));
}

// The timeline runs across the panel under the play button, 8 to 378 pixels from the window's
// left; a click goes to the key within a few pixels of it, or to where it is.
TEST(MirqEdit, ATimelineClickGoesToAKeyOrToWhereItIs) {
  std::string why;
  bool skipped = false;
  const auto editor = ViewerSession::Start({"edit", "--library", DefaultLibrary().string()}, why, skipped);
  if (skipped) GTEST_SKIP() << why;
  ASSERT_TRUE(editor) << why;
  ASSERT_TRUE(editor->WaitForTitle("untitled - 0%")) << editor->Title();
  TypeLines(*editor, "add plane\nprogress 30\nmove 0 0 5\nprogress 0\n");
  ASSERT_TRUE(editor->WaitForTitle("* - 0%")) << editor->Title();
  constexpr int kLeft = 8, kWidth = 370, kRow = 104;
  editor->ClickWindow(kLeft + kWidth * 3 / 4, kRow);
  EXPECT_TRUE(editor->WaitForTitle("* - 75%")) << editor->Title();
  editor->ClickWindow(kLeft + kWidth * 30 / 100 + 3, kRow);
  EXPECT_TRUE(editor->WaitForTitle("* - 30%")) << editor->Title();
}

TEST(MirqEdit, ClosingWithUnsavedChangesAsksFirst) {
  std::string why;
  bool skipped = false;
  const auto editor = ViewerSession::Start({"edit", "--library", DefaultLibrary().string()}, why, skipped);
  if (skipped) GTEST_SKIP() << why;
  ASSERT_TRUE(editor) << why;
  ASSERT_TRUE(editor->WaitForTitle("untitled - 0%")) << editor->Title();
  TypeLines(*editor, "add light\n");
  ASSERT_TRUE(editor->WaitForTitle("* - 0%")) << editor->Title();
  editor->Close();
  EXPECT_FALSE(editor->Exits()) << "closed without asking";
  // Undone back to the state it opened in, nothing is lost by closing.
  editor->Key("Escape");
  editor->Key("z", "Control_L");
  ASSERT_TRUE(editor->WaitForTitle("untitled - 0%")) << editor->Title();
  editor->Key("z", "Control_L", "Shift_L");
  ASSERT_TRUE(editor->WaitForTitle("* - 0%")) << editor->Title();
  editor->Close();
  editor->Key("d");
  EXPECT_TRUE(editor->Exits()) << "the question's discard did not close it";
}

TEST(MirqEdit, ClosingWhatIsSavedAsksNothing) {
  std::string why;
  bool skipped = false;
  const auto editor = ViewerSession::Start({"edit", DemoEffect("SpinningBox").string(), "--library",
                                            DefaultLibrary().string()},
                                           why, skipped);
  if (skipped) GTEST_SKIP() << why;
  ASSERT_TRUE(editor) << why;
  ASSERT_TRUE(editor->WaitForTitle("SpinningBox.MIRQ - 0%")) << editor->Title();
  editor->Close();
  EXPECT_TRUE(editor->Exits());
}

// Where the panel draws what these tests click, in pixels of the window from its top left.
constexpr int kLibraryHeader[] = {50, 419};
constexpr int kFirstCategory[] = {57, 447};   // effect; object is the next row down
constexpr int kSecondCategory[] = {57, 464};
constexpr int kThirdCategory[] = {57, 481};   // material
constexpr int kFirstFolder[] = {80, 464};     // of the first category, opened
constexpr int kSecondFolder[] = {80, 481};    // of the second category, opened
constexpr int kThirdFolder[] = {80, 498};     // of the third category, opened
constexpr int kChannelsMenu[] = {84, 10};
constexpr int kFirstChannel[] = {120, 34};

// The panel scrolls down to the typed line while it has the keyboard; the places above are
// the panel's scrolled to its top.
void ToPanelTop(const ViewerSession& editor) { editor.WheelWindow(200, 57, 5); }

void Click(const ViewerSession& editor, const int (&at)[2]) {
  ToPanelTop(editor);
  editor.ClickWindow(at[0], at[1]);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

// A file of an opened folder, each row a preview and the file's name.
void ClickFile(const ViewerSession& editor, const int (&folder)[2], int index) {
  ToPanelTop(editor);
  editor.ClickWindow(150, folder[1] + 25 + index * 42);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

// The root objects of a saved effect, read through the exported classes; -1 when it does not load.
int SavedObjects(const std::filesystem::path& effect) {
  ApplicationFolderScope folder(DefaultLibrary().wstring() + L"/");
  CMirqInf* engine = getMirq();
  engine->SetPixel(64, 36);
  int objects = -1;
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) == S_OK) {
    engine->ShutdownEffect();
    if (engine->LoadEffect(effect.wstring().c_str()) == S_OK) {
      engine->SetRenderEffect(engine->GetEffectNums() - 1);
      objects = engine->GetEffect()->GetChileNum();
    }
  }
  engine->DeleteMirq();
  return objects;
}

// A new effect in an editor of its own, its window up.
class MirqEditFiles : public testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    bool skipped = false;
    session = ViewerSession::Start({"edit", "--library", DefaultLibrary().string()}, why, skipped);
    if (skipped) GTEST_SKIP() << why;
    ASSERT_TRUE(session) << why;
    ASSERT_TRUE(session->WaitForTitle("untitled - 0%")) << session->Title();
    editor = session.get();
  }

  TempDir dir;
  std::unique_ptr<ViewerSession> session;
  ViewerSession* editor = nullptr;
};

// The library's object Basic/Plane (the fourth file) clicked goes into the effect; then an
// effect clicked asks about the unsaved plane before it opens, and opens once it is discarded.
TEST_F(MirqEditFiles, LibraryClicksAddObjectsAndOpenEffects) {
  Click(*editor, kLibraryHeader);
  Click(*editor, kSecondCategory);
  Click(*editor, kSecondFolder);
  ClickFile(*editor, kSecondFolder, 3);
  ASSERT_TRUE(editor->WaitForTitle("untitled * - 0%")) << editor->Title();
  // Nothing selected, the timeline shows no tracks and the panel stays where it was drawn.
  editor->Key("Escape");
  // Saving what has no file asks for one.
  editor->Key("s", "Control_L");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  editor->Type((dir.path() / "Added").string());
  editor->Key("Return");
  const auto saved = dir.path() / "Added.MIRQ";
  ASSERT_TRUE(WaitForFile(saved));
  ASSERT_TRUE(editor->WaitForTitle("Added.MIRQ - 0%")) << editor->Title();
  EXPECT_EQ(SavedObjects(saved), 1);
  ClickFile(*editor, kSecondFolder, 3);
  ASSERT_TRUE(editor->WaitForTitle("Added.MIRQ * - 0%")) << editor->Title();
  editor->Key("Escape");

  // The object category closed again, the effect category's first folder opened.
  Click(*editor, kSecondCategory);
  Click(*editor, kFirstCategory);
  Click(*editor, kFirstFolder);
  ClickFile(*editor, kFirstFolder, 1);
  EXPECT_FALSE(editor->WaitForTitle("BlindsWipe.MIRQ - 0%")) << "opened without asking";
  editor->Key("d");
  EXPECT_TRUE(editor->WaitForTitle("BlindsWipe.MIRQ - 0%")) << editor->Title();
  EXPECT_EQ(SavedObjects(saved), 1) << "the discarded plane was saved";
}

TEST_F(MirqEditFiles, SaveAsThroughTheFileDialogWritesTheFileWithAPreview) {
  TypeLines(*editor, "add box\nmove 0 0 5\n");
  ASSERT_TRUE(editor->WaitForTitle("untitled * - 0%")) << editor->Title();
  editor->Key("s", "Control_L", "Shift_L");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // The name may be a path; the ending is added when it has none.
  editor->Type((dir.path() / "Kept").string());
  editor->Key("Return");
  const auto kept = dir.path() / "Kept.MIRQ";
  ASSERT_TRUE(WaitForFile(kept));
  EXPECT_TRUE(editor->WaitForTitle("Kept.MIRQ - 0%")) << editor->Title();
  EXPECT_EQ(SavedObjects(kept), 1);
  const auto preview = dir.path() / "preview.gif";
  ASSERT_EQ(RunTool(dir, "preview " + Quoted(kept) + " -o " + Quoted(preview)).status, 0);
  const auto picture = gfx::DecodeImageFile(preview, nullptr);
  ASSERT_TRUE(picture);
  EXPECT_GT(picture->width, 0);
}

// The material files of each part of the first root object in a saved effect.
std::vector<std::wstring> SavedMaterials(const std::filesystem::path& effect) {
  ApplicationFolderScope folder(DefaultLibrary().wstring() + L"/");
  CMirqInf* engine = getMirq();
  engine->SetPixel(64, 36);
  std::vector<std::wstring> names;
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) == S_OK) {
    engine->ShutdownEffect();
    if (engine->LoadEffect(effect.wstring().c_str()) == S_OK) {
      engine->SetRenderEffect(engine->GetEffectNums() - 1);
      CObjectInf* object = engine->GetEffect()->GetChild(0);
      for (int part = 0; object && part < object->GetNumMaterial(); ++part) names.emplace_back(object->GetMaterialName(part));
    }
  }
  engine->DeleteMirq();
  return names;
}

// A font object has four parts: its sides (part 1), their band and its two caps. The library's
// red material dropped on the middle of its letter, lit by a light beside it, goes onto the one
// part drawn there, which then shows red.
TEST_F(MirqEditFiles, AMaterialDroppedOnTheViewGoesOntoThePartUnderThePointer) {
  TypeLines(*editor, "add light\nmove 0.8 0.8 1\nadd font I\nmove 0 0 2\n");
  ASSERT_TRUE(editor->WaitForTitle("untitled * - 0%")) << editor->Title();
  const auto before = dir.path() / "Before.MIRQ", after = dir.path() / "After.MIRQ";
  editor->Type("save " + before.string() + "\n");
  ASSERT_TRUE(WaitForFile(before));
  // A click on nothing clears the selection, so the timeline shows no tracks.
  editor->Click(0.03, 0.03);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Click(*editor, kLibraryHeader);
  Click(*editor, kThirdCategory);
  Click(*editor, kThirdFolder);
  // The cap towards the camera is lit cyan, as a font object's back part is made.
  const auto red = [](const Screenshot& s) {
    const uint32_t rgb = s.At(s.width / 2, s.height / 2);
    const uint32_t r = rgb >> 16 & 255, g = rgb >> 8 & 255, b = rgb & 255;
    return r > 40 && r > 3 * g && r > 3 * b;
  };
  EXPECT_FALSE(red(editor->Viewport()));
  ToPanelTop(*editor);
  editor->DragInto(150, kThirdFolder[1] + 25 + 3 * 42, 0.5, 0.5);
  ASSERT_TRUE(editor->WaitForTitle("Before.MIRQ * - 0%")) << editor->Title();
  TypeLines(*editor, "save " + after.string() + "\n");
  ASSERT_TRUE(WaitForFile(after));
  const std::vector<std::wstring> was = SavedMaterials(before), is = SavedMaterials(after);
  ASSERT_EQ(was.size(), 4u);
  ASSERT_EQ(is.size(), 4u);
  EXPECT_EQ(is[0], was[0]);
  size_t changed = 0;
  for (size_t part = 0; part < 4; ++part) changed += is[part] != was[part];
  EXPECT_EQ(changed, 1u);
  // Nothing selected: no handles over the spot.
  editor->Click(0.03, 0.03);
  const Screenshot shown = editor->WaitFor(red);
  EXPECT_TRUE(red(shown)) << std::hex << shown.At(shown.width / 2, shown.height / 2);
}

// Ctrl+N with unsaved changes asks first; Escape keeps them, D starts an empty effect.
TEST_F(MirqEditFiles, ANewEffectAsksAboutUnsavedChanges) {
  TypeLines(*editor, "add plane\nadd box\n");
  ASSERT_TRUE(editor->WaitForTitle("untitled * - 0%")) << editor->Title();
  editor->Key("n", "Control_L");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  editor->Key("Escape");
  EXPECT_FALSE(editor->WaitForTitle("untitled - 0%")) << "the changes went without asking";
  editor->Key("n", "Control_L");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  editor->Key("d");
  ASSERT_TRUE(editor->WaitForTitle("untitled - 0%")) << editor->Title();
  const auto saved = dir.path() / "Empty.MIRQ";
  TypeLines(*editor, "save " + saved.string() + "\n");
  ASSERT_TRUE(WaitForFile(saved));
  EXPECT_EQ(SavedObjects(saved), 0);
}

// The share of the viewport in the picture's orange, which no signal picture has.
double OrangeShare(const Screenshot& s) {
  const auto orange = [](uint32_t rgb) {
    const int r = static_cast<int>(rgb >> 16 & 255), g = static_cast<int>(rgb >> 8 & 255), b = static_cast<int>(rgb & 255);
    return r > 170 && g > 70 && g < 170 && b < 60;
  };
  return static_cast<double>(std::count_if(s.rgb.begin(), s.rgb.end(), orange)) / static_cast<double>(s.rgb.size());
}

TEST_F(MirqEditFiles, AChannelGivenAPictureFromTheMenuShowsIt) {
  gfx::Image image{64, 36, {}};
  for (int i = 0; i < 64 * 36; ++i) image.rgba.insert(image.rgba.end(), {250, 120, 10, 255});
  const auto orange = dir.write("orange.png", gfx::EncodePng(image));
  TypeLines(*editor, "add plane\nchannel 1\nmove 0 0 5\n");
  ASSERT_TRUE(editor->WaitForTitle("untitled * - 0%")) << editor->Title();
  const Screenshot signal = editor->Viewport();
  EXPECT_LT(OrangeShare(signal), 0.01);
  Click(*editor, kChannelsMenu);
  Click(*editor, kFirstChannel);
  editor->Type(orange.string());
  editor->Key("Return");
  const auto shows = [](const Screenshot& s) { return OrangeShare(s) > 0.2; };
  const Screenshot shown = editor->WaitFor(shows);
  EXPECT_TRUE(shows(shown)) << OrangeShare(shown);
}

}  // namespace
}  // namespace mirq::test
