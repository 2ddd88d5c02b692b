// The editor's handles stand where the engine draws the selection, in the effect camera's view
// and in the side and top views, and a drag along an arrow carries the selection with it.
#include <gtest/gtest.h>

#include <mirq/mirq.h>

#include <cmath>
#include <optional>

#include "edit/handle_geometry.h"
#include "edit/track.h"
#include "support/test_support.h"
#include "tool_run.h"

namespace mirq::test {
namespace {

using mirq_tool::HandleMode;
using mirq_tool::Projection;
using mirq_tool::SceneRef;

constexpr int kWidth = 96, kHeight = 72;

class HandleGeometry : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    effect = engine->GetEffect();
    ASSERT_TRUE(effect);
    // A small box under a group that is moved and turned, seen by a camera moved and turned.
    CCameraInf* camera = effect->GetCamera();
    camera->SetMove({0.4f, 0.3f, -1}, 0);
    camera->SetRotate({4, -6, 0}, 0);
    CObjectInf* group = effect->CreateObject(nullptr, nullptr);
    ASSERT_TRUE(group);
    group->SetMove({0.5f, -0.2f, 1}, 0);
    group->SetRotate({0, 20, 0}, 0);
    std::wstring boxFile = L"object\\Basic\\Box.ZRO";
    CObjectInf* box = effect->CreateObject(boxFile.data(), group);
    ASSERT_TRUE(box);
    box->SetMove({-0.3f, 0.4f, 3}, 0);
    box->SetScale({0.3f, 0.3f, 0.3f}, 0);
    // Green, lit or not: the editor views draw the camera and lights in other colours.
    ASSERT_EQ(box->GetMaterial(0)->SetMaterialType(MATERIAL_COLOR, {0, 1, 0, 1}, nullptr, 0), S_OK);
    ASSERT_EQ(box->GetMaterial(0)->SetEmissiveColorFrame({0, 255, 0}, 0), S_OK);
    boxRef = mirq_tool::RefOf(box);
  }
  void TearDown() override { engine->DeleteMirq(); }

  // The middle of what is green in the view's frame.
  std::optional<D3DXVECTOR2> Drawn(int view) {
    if (view != 0) engine->Render(0, 0, 0);
    EXPECT_EQ(engine->Render(view, 0, 0), S_OK);
    std::vector<uint8_t> rgba(size_t{kWidth} * kHeight * 4);
    EXPECT_EQ(engine->ReadFrame(rgba.data(), kWidth * 4), S_OK);
    double sx = 0, sy = 0, count = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
        if (p[1] > p[0] + 20 && p[1] > p[2] + 20) sx += x + 0.5, sy += y + 0.5, ++count;
      }
    if (count == 0) return std::nullopt;
    return D3DXVECTOR2(static_cast<float>(sx / count), static_cast<float>(sy / count));
  }

  // The side and top views as the editor starts them, reset.
  Projection ProjectionOf(int view) {
    if (view == 0) return *mirq_tool::CameraProjection(effect, 0, kWidth, kHeight);
    EXPECT_EQ(engine->ResetCamera(view), S_OK);
    return mirq_tool::OrthoProjection(view, {0, 0}, 10, kWidth, kHeight);
  }

  ApplicationFolderScope folder{DefaultLibrary().wstring() + L"/"};
  MessageRecorder messages;
  CMirqInf* engine = getMirq();
  CEffectInf* effect = nullptr;
  SceneRef boxRef;
};

TEST_F(HandleGeometry, HandlesStandOnWhatTheViewDrawsAndArrowsCarryItAlong) {
  const struct {
    int view;
    int axis;  // one that does not run along the view's direction
  } cases[] = {{0, 0}, {2, 2}, {3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("view " + std::to_string(c.view));
    const Projection projection = ProjectionOf(c.view);
    const auto frame = mirq_tool::FrameOf(effect, boxRef, 0);
    ASSERT_TRUE(frame);
    const auto pivot = mirq_tool::OnScreen(projection, frame->pivot);
    const auto drawn = Drawn(c.view);
    ASSERT_TRUE(pivot && drawn);
    EXPECT_NEAR(pivot->x, drawn->x, 1.0);
    EXPECT_NEAR(pivot->y, drawn->y, 1.0);

    // Held at its pivot and pulled 30 pixels along its arrow, the box's pivot follows.
    const auto strokes = mirq_tool::Strokes(*frame, projection, HandleMode::kMove);
    ASSERT_EQ(strokes.size(), 3u);
    const D3DXVECTOR2 arrow = strokes[static_cast<size_t>(c.axis)].to - *pivot;
    const D3DXVECTOR2 along = arrow * (1 / std::hypot(arrow.x, arrow.y));
    EXPECT_EQ(mirq_tool::PickAxis(strokes, *pivot + arrow * 0.8f), c.axis);
    const D3DXVECTOR2 from = *pivot, to = from + along * 30;
    const mirq_tool::Track path(effect, {boxRef, mirq_tool::TrackId::kPath});
    mirq_tool::TrackValue start{};
    ASSERT_TRUE(path.Get(0, start));
    const auto moved = mirq_tool::DragAlong(start, *frame, projection, HandleMode::kMove, c.axis, from, to);
    for (int i = 0; i < 9; ++i)
      if (i != c.axis) {
        EXPECT_EQ(moved[static_cast<size_t>(i)], start[static_cast<size_t>(i)]) << "number " << i;
      }
    ASSERT_TRUE(path.Set(moved, 0));
    const auto after = mirq_tool::OnScreen(projection, mirq_tool::FrameOf(effect, boxRef, 0)->pivot);
    ASSERT_TRUE(after);
    EXPECT_NEAR(after->x, pivot->x + along.x * 30, 0.5);
    EXPECT_NEAR(after->y, pivot->y + along.y * 30, 0.5);
    ASSERT_TRUE(path.Set(start, 0));
  }
}

// Seen from the top, the Y axis points at the eye: a ring dragged round turns the box as far
// round, the same way, as the pointer went.
TEST_F(HandleGeometry, ARingTurnsTheSelectionAsFarRoundAsThePointerGoes) {
  const Projection top = ProjectionOf(3);
  const auto frame = mirq_tool::FrameOf(effect, boxRef, 0);
  ASSERT_TRUE(frame);
  const auto pivot = mirq_tool::OnScreen(top, frame->pivot);
  ASSERT_TRUE(pivot);
  // The screen angle of the box's own X axis, rows running down.
  const auto xAngle = [&] {
    const auto now = mirq_tool::FrameOf(effect, boxRef, 0);
    const auto tip = mirq_tool::OnScreen(top, now->pivot + now->ownAxes[0]);
    return std::atan2(tip->y - pivot->y, tip->x - pivot->x);
  };
  const float before = xAngle();
  for (const float swept : {0.9f, -0.4f}) {
    SCOPED_TRACE(swept);
    const D3DXVECTOR2 from = *pivot + D3DXVECTOR2(std::cos(0.3f), std::sin(0.3f)) * 30;
    const D3DXVECTOR2 to = *pivot + D3DXVECTOR2(std::cos(0.3f + swept), std::sin(0.3f + swept)) * 30;
    const mirq_tool::Track path(effect, {boxRef, mirq_tool::TrackId::kPath});
    mirq_tool::TrackValue start{};
    ASSERT_TRUE(path.Get(0, start));
    const auto turned = mirq_tool::DragAlong(start, *frame, top, HandleMode::kTurn, 1, from, to);
    EXPECT_EQ(turned[3], start[3]);
    EXPECT_EQ(turned[5], start[5]);
    ASSERT_TRUE(path.Set(turned, 0));
    EXPECT_NEAR(xAngle() - before, swept, 0.01);
    ASSERT_TRUE(path.Set(start, 0));
  }
}

}  // namespace
}  // namespace mirq::test
