// Bounding boxes of selected objects in the effect's view: every box is drawn where its own
// object stands, through the one buffer the boxes share.
#include <gtest/gtest.h>

#include <vector>

#include "api/engine_instance.h"
#include "files/object_file_writer.h"
#include "mirq/mirq.h"
#include "scene/object_core.h"
#include "support/test_support.h"

namespace mirq::test {
namespace {

constexpr unsigned kWidth = 96, kHeight = 72;

class SelectionBox : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    ObjectFileContent content;
    content.parts.resize(1);
    content.parts[0].vertices = PlaneVertices(1, 1, 1, 1);
    ASSERT_EQ(WriteObjectFile(L"cell.ZRO", content), S_OK);
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }

  // A selected cell at x whose own pixels are hidden: only its box shows.
  CObjectInf* Cell(float x) {
    wchar_t path[] = L"cell.ZRO";
    CObjectInf* object = engine->GetEffect()->CreateObject(path, nullptr);
    EXPECT_NE(object, nullptr);
    if (!object) return nullptr;
    object->SetMove({x, 0, 5}, 0);
    object->SetAlphaFrame(0, 0);
    object->core()->selected = 1;
    return object;
  }

  // Yellow pixels of the box lines in the left and the right half of the frame.
  std::pair<int, int> YellowHalves() {
    EXPECT_EQ(engine->Render(0, 0, 0), S_OK);
    std::vector<uint8_t> frame(kWidth * kHeight * 4);
    EXPECT_EQ(engine->ReadFrame(frame.data(), kWidth * 4), S_OK);
    std::pair<int, int> halves{0, 0};
    for (unsigned y = 0; y < kHeight; ++y)
      for (unsigned x = 0; x < kWidth; ++x) {
        const uint8_t* p = &frame[(y * kWidth + x) * 4];
        if (p[0] > 0x40 && p[1] > 0x40 && p[2] < 0x20) (x < kWidth / 2 ? halves.first : halves.second)++;
      }
    return halves;
  }

  TempDir dir;
  ApplicationFolderScope folder{dir.wide()};
  CMirqInf* engine = getMirq();
};

TEST_F(SelectionBox, EachSelectedObjectShowsItsOwnBox) {
  Cell(-1.5f);
  CObjectInf* right = Cell(1.5f);
  ASSERT_NE(right, nullptr);
  const auto both = YellowHalves();
  EXPECT_GT(both.first, 10);
  EXPECT_GT(both.second, 10);
  right->core()->selected = 0;
  const auto left = YellowHalves();
  EXPECT_EQ(left.first, both.first);
  EXPECT_EQ(left.second, 0);
}

// A floor or a wall in front of the selection hides the object, never its box.
TEST_F(SelectionBox, TheSelectionsBoxShowsThroughWhatStandsInFrontOfIt) {
  Cell(-1.5f);
  ObjectFileContent wall;
  wall.parts.resize(1);
  wall.parts[0].vertices = PlaneVertices(1, 1, 20, 20);
  ASSERT_EQ(WriteObjectFile(L"wall.ZRO", wall), S_OK);
  wchar_t path[] = L"wall.ZRO";
  CObjectInf* front = engine->GetEffect()->CreateObject(path, nullptr);
  ASSERT_NE(front, nullptr);
  front->SetMove({0, 0, 3}, 0);
  EXPECT_GT(YellowHalves().first, 10);
}

}  // namespace
}  // namespace mirq::test
