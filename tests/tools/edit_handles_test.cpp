// mirq edit's drawn handles, text dialog, scene list and key buttons driven as a user drives
// them, on an Xvfb of its own; what they did is read back from the saved effect.
#include <gtest/gtest.h>

#include <mirq/mirq.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "support/test_support.h"
#include "tool_run.h"
#include "viewer_session.h"

namespace mirq::test {
namespace {

using namespace std::chrono_literals;

// The panel's rows, in window pixels: the scene list's entries under the camera, and the
// buttons of the selection's first track (its path) for a thing that is no text.
constexpr int kSceneX = 60, kFirstSceneRow = 291, kSceneRowHeight = 17;
constexpr int kPathRow = 529, kCopyX = 322, kPasteX = 345;
// A drawn handle is this long on the screen.
constexpr double kHandle = 80;

void TypeLines(const ViewerSession& editor, const std::string& lines) {
  editor.Key("l", "Control_L");
  std::this_thread::sleep_for(300ms);
  editor.Type(lines);
}

// The panel scrolls down to the typed line while it has the keyboard.
void ScrollPanelToTop(const ViewerSession& editor) {
  constexpr int kViewButtons = 200, kViewRow = 57;
  editor.WheelWindow(kViewButtons, kViewRow, 5);
}

void Settle() { std::this_thread::sleep_for(400ms); }

bool WaitForFile(const std::filesystem::path& file) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(100ms);
  return std::filesystem::exists(file);
}

// Saves through the typed line and reads the file back with the exported classes.
void SaveAndRead(const ViewerSession& editor, const std::filesystem::path& file,
                 const std::function<void(CEffectInf*)>& read) {
  TypeLines(editor, "save " + file.string() + "\n");
  // The engine writes it whole under another name first.
  ASSERT_TRUE(WaitForFile(file)) << editor.Title();
  ApplicationFolderScope folder(DefaultLibrary().wstring() + L"/");
  CMirqInf* engine = getMirq();
  engine->SetPixel(64, 36);
  ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  engine->ShutdownEffect();
  ASSERT_EQ(engine->LoadEffect(file.wstring().c_str()), S_OK);
  engine->SetRenderEffect(engine->GetEffectNums() - 1);
  read(engine->GetEffect());
  engine->DeleteMirq();
}

std::unique_ptr<ViewerSession> StartEditor(std::string& why, bool& skipped) {
  auto editor = ViewerSession::Start({"edit", "--library", DefaultLibrary().string()}, why, skipped);
  if (editor && !editor->WaitForTitle("untitled - 0%")) why = "no window title: " + editor->Title();
  return editor;
}

// A drag between viewport pixels with no key held.
void DragPixels(const ViewerSession& editor, const Screenshot& view, double x0, double y0, double x1, double y1) {
  editor.Drag(x0 / view.width, y0 / view.height, x1 / view.width, y1 / view.height, nullptr);
}

TEST(MirqEdit, TheDrawnRingAndBoxTurnAndScaleOnTheirAxisOnly) {
  TempDir dir;
  std::string why;
  bool skipped = false;
  const auto editor = StartEditor(why, skipped);
  if (skipped) GTEST_SKIP() << why;
  ASSERT_TRUE(editor) << why;
  TypeLines(*editor, "add plane\nprogress 40\nmove 0 0 5\n");
  ASSERT_TRUE(editor->WaitForTitle("* - 40%")) << editor->Title();
  // The effect camera looks down +Z from the origin: the plane's pivot is the view's middle.
  const Screenshot view = editor->Viewport();
  ASSERT_GT(view.width, 0);
  const double cx = view.width / 2.0, cy = view.height / 2.0, diagonal = kHandle / std::sqrt(2.0);
  editor->Click(0.5, 0.5);  // selects the plane and takes the keyboard off the typed line
  Settle();
  editor->Key("s");
  Settle();
  // The X box dragged out by the handle's length: twice as wide.
  DragPixels(*editor, view, cx + kHandle, cy, cx + 2 * kHandle, cy);
  Settle();
  editor->Key("e");
  Settle();
  // The Z ring, from its upper right to its upper left: a quarter turn anticlockwise.
  DragPixels(*editor, view, cx + diagonal, cy - diagonal, cx - diagonal, cy - diagonal);
  Settle();
  SaveAndRead(*editor, dir.path() / "Turned.MIRQ", [](CEffectInf* effect) {
    CObjectInf* plane = effect->GetChild(0);
    std::vector<int> keys;
    plane->CheckUpFrame(keys);
    EXPECT_EQ(keys, (std::vector<int>{0, 40, 100}));
    _D3DVECTOR position{}, degrees{}, scale{};
    plane->GetPosition(position, 40);
    plane->GetRotate(degrees, 40);
    plane->GetScale(scale, 40);
    EXPECT_FLOAT_EQ(degrees.x, 0);
    EXPECT_FLOAT_EQ(degrees.y, 0);
    EXPECT_NEAR(degrees.z, 90, 3);
    EXPECT_NEAR(scale.x, 2, 0.05);
    EXPECT_FLOAT_EQ(scale.y, 1);
    EXPECT_FLOAT_EQ(scale.z, 1);
    EXPECT_FLOAT_EQ(position.x, 0);
    EXPECT_FLOAT_EQ(position.y, 0);
    EXPECT_FLOAT_EQ(position.z, 5);
  });
}

// With the effect camera moved off the axis, the plane is off the view's middle; its X arrow,
// dragged, carries it with the pointer as the camera sees it.
TEST(MirqEdit, TheDrawnArrowMovesTheSelectionUnderThePointerThroughTheEffectCamera) {
  TempDir dir;
  std::string why;
  bool skipped = false;
  const auto editor = StartEditor(why, skipped);
  if (skipped) GTEST_SKIP() << why;
  ASSERT_TRUE(editor) << why;
  TypeLines(*editor, "progress 40\nselect camera\nmove 1 0.5 -2\nadd plane\nmove 0 0 5\n");
  ASSERT_TRUE(editor->WaitForTitle("* - 40%")) << editor->Title();
  const Screenshot view = editor->Viewport();
  ASSERT_GT(view.width, 0);
  // A pinhole 45 degrees high, 7 units in front of the plane.
  const double focal = view.height / 2.0 / std::tan(22.5 * 3.14159265358979 / 180), depth = 7;
  const double px = view.width / 2.0 + (0 - 1) / depth * focal, py = view.height / 2.0 - (0 - 0.5) / depth * focal;
  editor->Click(px / view.width, py / view.height);
  Settle();
  DragPixels(*editor, view, px + kHandle / 2, py, px + kHandle / 2 + 100, py);
  Settle();
  SaveAndRead(*editor, dir.path() / "Moved.MIRQ", [&](CEffectInf* effect) {
    _D3DVECTOR position{};
    effect->GetChild(0)->GetPosition(position, 40);
    const double shownX = view.width / 2.0 + (position.x - 1) / depth * focal;
    EXPECT_NEAR(shownX, px + 100, 3) << "at x " << position.x;
    EXPECT_FLOAT_EQ(position.y, 0);
    EXPECT_FLOAT_EQ(position.z, 5);
  });
}

TEST(MirqEdit, TheTextDialogChangesTheWordsOfTheSelectedText) {
  TempDir dir;
  std::string why;
  bool skipped = false;
  const auto editor = StartEditor(why, skipped);
  if (skipped) GTEST_SKIP() << why;
  ASSERT_TRUE(editor) << why;
  TypeLines(*editor, "add text Hello\n");
  ASSERT_TRUE(editor->WaitForTitle("* - 0%")) << editor->Title();
  ScrollPanelToTop(*editor);
  editor->ClickWindow(kSceneX, kFirstSceneRow);
  editor->Key("F2");
  Settle();
  // The dialog holds the words, all selected: what is typed replaces them.
  editor->Type("Goodbye\n");
  Settle();
  SaveAndRead(*editor, dir.path() / "Words.MIRQ", [](CEffectInf* effect) {
    ASSERT_EQ(effect->GetChileNum(), 1);
    CObjectInf* text = effect->GetChild(0);
    wchar_t words[MIRQ_MAX_PATH] = {};
    text->Get3DText(words);
    EXPECT_STREQ(words, L"Goodbye");
    EXPECT_EQ(text->GetNumMaterial(), 1) << "no longer 3D text";
  });
}

TEST(MirqEdit, DraggingInTheSceneListPutsOneObjectUnderAnother) {
  TempDir dir;
  std::string why;
  bool skipped = false;
  const auto editor = StartEditor(why, skipped);
  if (skipped) GTEST_SKIP() << why;
  ASSERT_TRUE(editor) << why;
  TypeLines(*editor, "add plane\nadd box\n");
  ASSERT_TRUE(editor->WaitForTitle("* - 0%")) << editor->Title();
  // The box (second) onto the plane (first).
  ScrollPanelToTop(*editor);
  editor->DragWindow(kSceneX, kFirstSceneRow + kSceneRowHeight, kSceneX, kFirstSceneRow);
  Settle();
  SaveAndRead(*editor, dir.path() / "Under.MIRQ", [](CEffectInf* effect) {
    ASSERT_EQ(effect->GetNumObject(), 2);
    EXPECT_EQ(effect->GetChileNum(), 1);
    CObjectInf* plane = effect->GetChild(0);
    ASSERT_EQ(plane->GetChileNum(), 1u);
    EXPECT_STREQ(plane->GetChild(0)->GetObjectName(), L"Box");
  });
}

TEST(MirqEdit, AKeyCopiedIsPastedAtAnotherProgress) {
  TempDir dir;
  std::string why;
  bool skipped = false;
  const auto editor = StartEditor(why, skipped);
  if (skipped) GTEST_SKIP() << why;
  ASSERT_TRUE(editor) << why;
  TypeLines(*editor, "add plane\nprogress 40\nmove 1 2 5\n");
  ASSERT_TRUE(editor->WaitForTitle("* - 40%")) << editor->Title();
  ScrollPanelToTop(*editor);
  editor->ClickWindow(kCopyX, kPathRow);
  TypeLines(*editor, "progress 70\n");
  ASSERT_TRUE(editor->WaitForTitle("* - 70%")) << editor->Title();
  ScrollPanelToTop(*editor);
  editor->ClickWindow(kPasteX, kPathRow);
  Settle();
  SaveAndRead(*editor, dir.path() / "Pasted.MIRQ", [](CEffectInf* effect) {
    CObjectInf* plane = effect->GetChild(0);
    std::vector<int> keys;
    plane->CheckUpFrame(keys);
    EXPECT_EQ(keys, (std::vector<int>{0, 40, 70, 100}));
    _D3DVECTOR position{};
    plane->GetPosition(position, 70);
    EXPECT_FLOAT_EQ(position.x, 1);
    EXPECT_FLOAT_EQ(position.y, 2);
    EXPECT_FLOAT_EQ(position.z, 5);
  });
}

}  // namespace
}  // namespace mirq::test
