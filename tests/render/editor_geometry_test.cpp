#include "render/editor_geometry.h"

#include <gtest/gtest.h>

#include <set>

namespace mirq {
namespace {

TEST(EditorGeometry, GridOfHalfCountTenHasTwentyOneLinesEachWay) {
  std::vector<ColorVertex> grid = GridVertices(10);
  ASSERT_EQ(grid.size(), 84u);
  EXPECT_EQ(grid.size() * sizeof(ColorVertex), 10u * 128 + 64);
  std::set<float> zLines, xLines;
  for (size_t i = 0; i < 42; i += 2) {
    EXPECT_EQ(grid[i].z, grid[i + 1].z);  // parallel to x
    EXPECT_EQ(grid[i].x, 10);
    EXPECT_EQ(grid[i + 1].x, -10);
    zLines.insert(grid[i].z);
  }
  for (size_t i = 42; i < 84; i += 2) {
    EXPECT_EQ(grid[i].x, grid[i + 1].x);  // parallel to z
    EXPECT_EQ(grid[i].z, 15);
    EXPECT_EQ(grid[i + 1].z, -5);
    xLines.insert(grid[i].x);
  }
  EXPECT_EQ(zLines.size(), 21u);
  EXPECT_EQ(*zLines.begin(), -5);
  EXPECT_EQ(*zLines.rbegin(), 15);
  EXPECT_EQ(xLines.size(), 21u);
  EXPECT_EQ(*xLines.begin(), -10);
  EXPECT_EQ(*xLines.rbegin(), 10);
  for (const ColorVertex& v : grid) {
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(v.argb, kGridColor);
  }
}

TEST(EditorGeometry, IconsFillTheirRangesInOrder) {
  auto icons = IconVertices();
  ASSERT_EQ(icons.size(), 46u);
  EXPECT_EQ(icons.size() * sizeof(ColorVertex), 736u);
  for (IconRange range : {kDirectionalLightIcon, kSpotLightIcon, kPointLightIcon, kEmptyObjectIcon})
    EXPECT_LE(range.first + range.count, icons.size());
  EXPECT_EQ(kEmptyObjectIcon.first + kEmptyObjectIcon.count, 46u);
  // Segment counts as drawn: strips have count - 1, lists count / 2.
  EXPECT_EQ(kDirectionalLightIcon.count - 1, 7u);
  EXPECT_EQ(kSpotLightIcon.count / 2, 9u);
  EXPECT_EQ(kPointLightIcon.count / 2, 3u);
  EXPECT_EQ(kEmptyObjectIcon.count - 1, 13u);
  // The directional arrow ends three units behind the light; the spot axis three in front.
  EXPECT_EQ(icons[7].z, -3);
  EXPECT_EQ(icons[25].z, 3);
  for (const ColorVertex& v : icons) EXPECT_EQ(v.argb, kIconColor);
}

TEST(EditorGeometry, CameraBodyAndOutlineHaveTheBufferSizes) {
  auto body = CameraBodyVertices();
  auto indices = CameraBodyIndices();
  EXPECT_EQ(sizeof(body), 64u);
  EXPECT_EQ(sizeof(indices), 24u);
  EXPECT_EQ(body[0].argb, kCameraBodyColor);
  auto outline = CameraOutlinePoints();
  for (size_t i = 1; i < outline.size(); i += 2) EXPECT_FALSE(outline[i] == outline[i - 1]);
}

}  // namespace
}  // namespace mirq
