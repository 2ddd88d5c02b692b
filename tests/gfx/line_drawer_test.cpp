// Thick lines: geometry in pixels, and drawn lines of the asked width.
#include <gtest/gtest.h>

#include "device_fixture.h"
#include "gfx/line_drawer.h"
#include "gfx/thick_line_geometry.h"

namespace mirq::gfx::test {
namespace {

TEST(ThickLineGeometryTest, HalfWidthInPixelsOnEachSideWhateverTheDepth) {
  // The same horizontal segment at w = 1 and, scaled, at w = 2.
  for (float w : {1.0f, 2.0f}) {
    const D3DXVECTOR4 points[] = {{-0.5f * w, 0, 0.3f, w}, {0.5f * w, 0, 0.3f, w}};
    std::vector<LineVertex> v;
    ExpandPolyline(points, 4.0f, 32, 32, kRed, v);
    ASSERT_EQ(v.size(), 6u);
    for (const LineVertex& p : v) {
      EXPECT_NEAR(std::abs(p.y / p.w), 2.0f / 16.0f, 1e-6f) << "2 pixels of a 16-pixel half height";
      EXPECT_FLOAT_EQ(p.z, 0.3f);
      EXPECT_EQ(p.argb, kRed);
    }
  }
}

TEST(ThickLineGeometryTest, SegmentsBehindTheEyeOrOfNoLengthAreLeftOut) {
  const D3DXVECTOR4 points[] = {{0, 0, 0, 1}, {0, 0, 0, 1}, {1, 0, 0, -1}, {0.5f, 0.5f, 0, 1}, {0, 0.5f, 0, 1}};
  std::vector<LineVertex> v(3);
  ExpandPolyline(points, 2.0f, 32, 32, kRed, v);
  EXPECT_EQ(v.size(), 6u);  // only the last segment
  ExpandPolyline(std::span(points, 1), 2.0f, 32, 32, kRed, v);
  EXPECT_TRUE(v.empty());  // and what was there before is gone
}

using LineDrawerTest = DeviceTest;

TEST_F(LineDrawerTest, LineCoversItsWidthInPixels) {
  auto lines = LineDrawer::Create(*device_);
  ASSERT_TRUE(lines);
  lines->SetWidth(5.0f);
  ClearTo(kBlack);
  const D3DXVECTOR2 across[] = {{0, 16}, {32, 16}};  // pixel coordinates, y down
  ASSERT_TRUE(lines->Draw(across, kRed));
  const Image frame = Frame();
  for (int y = 14; y <= 17; ++y) EXPECT_TRUE(Near(At(frame, 10, y), kRedPixel)) << "row " << y;
  EXPECT_TRUE(Near(At(frame, 10, 11), kBlackPixel));
  EXPECT_TRUE(Near(At(frame, 10, 20), kBlackPixel));
  EXPECT_EQ(device_->renderState(), RenderState{}) << "the drawer left its states behind";
}

TEST_F(LineDrawerTest, TransformedPolylineGoesThroughTheMatrix) {
  auto lines = LineDrawer::Create(*device_);
  ASSERT_TRUE(lines);
  lines->SetWidth(3.0f);
  D3DXMATRIX down;
  D3DXMatrixTranslation(&down, 0.0f, -0.5f, 0.0f);
  ClearTo(kBlack);
  const D3DXVECTOR3 path[] = {{-1, 0, 0.5f}, {0, 0, 0.5f}, {0, 1, 0.5f}};  // then up to the top edge
  ASSERT_TRUE(lines->DrawTransformed(path, down, kGreen));
  const Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, 5, 24), kGreenPixel));   // clip y -0.5 is row 24
  EXPECT_TRUE(Near(At(frame, 16, 12), kGreenPixel));  // on the vertical piece
  EXPECT_TRUE(Near(At(frame, 5, 16), kBlackPixel));   // where the untransformed line would be
}

}  // namespace
}  // namespace mirq::gfx::test
