// A frame of unlit cards covering it is drawn in one pass that blends the cards in the shader.
// Whatever the cards are (transparent, drawn nearest first, cut, coloured, turned round, more
// than the pass takes), the frame is the one drawing them one by one gives, to a level: that
// frame is drawn once anything else is in the scene (a plane behind the camera, drawing nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "mirq/mirq.h"
#include "support/test_pictures.h"
#include "support/test_support.h"

namespace {

constexpr int kWidth = 192, kHeight = 108;
// Where the default camera's quarter turn of view is exactly 3 high: a 16 x 9 card there
// covers a 16:9 frame with room to spare.
constexpr float kFill = 3 / (2 * 0.41421356f);

using Picture = std::vector<uint8_t>;

class CardStack : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->SetSamples(1), S_OK);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    std::filesystem::create_directories(dir.path() / "object");
    ASSERT_EQ(engine->MakeObjectFile(L"plane", 1, 1, 16, 9, 0, nullptr, L"object\\card.ZRO"), S_OK);
    ASSERT_EQ(engine->MakeObjectFile(L"plane", 1, 1, 1, 1, 0, nullptr, L"object\\small.ZRO"), S_OK);
    // Exactly the frame: its pictures lie texel for texel on the pixels.
    ASSERT_EQ(engine->MakeObjectFile(L"plane", 1, 1, 3 * 16.0f / 9, 3, 0, nullptr, L"object\\frame.ZRO"), S_OK);
    const Picture grid = mirq::test::NumberedGrid(kWidth, kHeight), bars = mirq::test::ColourBars(kWidth, kHeight);
    ASSERT_EQ(engine->SetChannelFrame(1, grid.data(), kWidth, kHeight, kWidth * 4), S_OK);
    ASSERT_EQ(engine->SetChannelFrame(2, bars.data(), kWidth, kHeight, kWidth * 4), S_OK);
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetOutputAlpha(0);
    engine->SetSamples(4);
    engine->SetPixel(640, 480);
  }

  // A card showing channel 1..10, or its colour for channel 0.
 public:
  CObjectInf* Card(float depth, int channel, const wchar_t* file = L"object\\card.ZRO") {
    std::wstring path = file;
    CObjectInf* object = engine->GetEffect()->CreateObject(path.data(), nullptr);
    if (!object) return nullptr;
    object->SetMove({0, 0, depth}, 0);
    object->SetLightState(0);
    CMaterialInf* material = object->GetMaterial(0);
    if (!material) return nullptr;
    if (channel == 0) {
      material->SetMaterialType(MATERIAL_COLOR, {0.1f, 0.3f, 0.45f, 1}, nullptr, 0);
    } else if (material->SetMaterialType(MATERIAL_VIDEO) != S_OK || material->SetVideoNum(channel) != S_OK) {
      return nullptr;
    }
    return object;
  }

 protected:
  Picture Frame(float progress) {
    Picture frame(static_cast<size_t>(kWidth) * kHeight * 4);
    EXPECT_EQ(engine->RenderAt(0, progress, 0), S_OK);
    EXPECT_EQ(engine->ReadFrame(frame.data(), kWidth * 4), S_OK);
    return frame;
  }

  mirq::test::TempDir dir;
  mirq::test::ApplicationFolderScope folder{dir.path().wstring() + L"/"};

 public:
  CMirqInf* engine = getMirq();
};

TEST_F(CardStack, DrawsWhatDrawingTheCardsOneByOneDraws) {
  const struct {
    const char* what;
    std::function<bool(CardStack&)> build;
  } cases[] = {
      {"a half transparent picture over a picture",
       [](CardStack& t) {
         CObjectInf* back = t.Card(kFill + 1, 2);
         CObjectInf* front = t.Card(kFill, 1);
         return back && front && front->SetAlphaFrame(0.5f, 0) == S_OK;
       }},
      {"two pictures lying texel for texel on the frame",
       [](CardStack& t) {
         CObjectInf* back = t.Card(kFill + 1, 2, L"object\\frame.ZRO");
         CObjectInf* front = t.Card(kFill, 1, L"object\\frame.ZRO");
         return back && back->SetScale({(kFill + 1) / kFill, (kFill + 1) / kFill, 1}, 0) == S_OK && front &&
                front->SetAlphaFrame(0.4f, 0) == S_OK;
       }},
      {"a half transparent picture over a picture, keyed",
       [](CardStack& t) {
         CObjectInf* back = t.Card(kFill + 1, 2);
         CObjectInf* front = t.Card(kFill, 1);
         return t.engine->SetOutputAlpha(1) == S_OK && back && back->SetAlphaFrame(0.7f, 0) == S_OK && front &&
                front->SetAlphaFrame(0.5f, 0) == S_OK;
       }},
      {"one half transparent picture lying texel for texel on the frame, keyed",
       [](CardStack& t) {
         CObjectInf* card = t.Card(kFill, 2, L"object\\frame.ZRO");
         return t.engine->SetOutputAlpha(1) == S_OK && card && card->SetAlphaFrame(0.6f, 0) == S_OK;
       }},
      {"the nearer card drawn first, hiding the one behind where it draws",
       [](CardStack& t) {
         CObjectInf* front = t.Card(kFill, 1);
         return front && front->SetAlphaFrame(0.6f, 0) == S_OK && t.Card(kFill + 1, 2);
       }},
      {"a card cut to a band of the frame",
       [](CardStack& t) {
         CObjectInf* back = t.Card(kFill + 1, 0);
         CObjectInf* front = t.Card(kFill, 1);
         return back && front && front->CreateCutOutFramePath(0) == S_OK &&
                front->SetLeftCutOutFramePath(80, 0, 0) == S_OK && front->SetTopCutOutFramePath(85, 0, 0) == S_OK;
       }},
      {"a picture shrunk on its card, clear around it",
       [](CardStack& t) {
         CObjectInf* back = t.Card(kFill + 1, 2);
         CObjectInf* front = t.Card(kFill, 1);
         return back && front && front->GetMaterial(0)->SetScale(D3DXVECTOR2(0.6f, 0.7f), 0) == S_OK &&
                front->GetMaterial(0)->SetMove(D3DXVECTOR2(-0.2f, 0.1f), 0) == S_OK;
       }},
      {"a card turned round, showing its back",
       [](CardStack& t) {
         CObjectInf* back = t.Card(kFill + 1, 2);
         CObjectInf* front = t.Card(kFill, 1);
         return back && front && front->SetRotate({0, 180, 0}, 0) == S_OK;
       }},
      {"four cards", [](CardStack& t) {
         for (int k = 0; k < 4; ++k) {
           CObjectInf* card = t.Card(kFill + 3 - static_cast<float>(k), k % 3);
           if (!card || card->SetAlphaFrame(0.3f + 0.2f * static_cast<float>(k), 0) != S_OK) return false;
         }
         return true;
       }},
      {"five cards, more than one pass takes", [](CardStack& t) {
         for (int k = 0; k < 5; ++k) {
           CObjectInf* card = t.Card(kFill + 4 - static_cast<float>(k), k % 3);
           if (!card || card->SetAlphaFrame(0.5f, 0) != S_OK) return false;
         }
         return true;
       }},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(engine->SetOutputAlpha(0), S_OK);
    ASSERT_EQ(engine->NewProject(), S_OK);
    ASSERT_EQ(engine->SetRenderEffect(engine->GetEffectNums() - 1), S_OK);
    ASSERT_TRUE(c.build(*this)) << c.what;
    const Picture stacked = Frame(50);
    std::set<uint32_t> colours;
    for (size_t i = 0; i < stacked.size(); i += 4)
      colours.insert(stacked[i] | stacked[i + 1] << 8 | static_cast<uint32_t>(stacked[i + 2]) << 16);
    EXPECT_GT(colours.size(), 8u) << c.what << ": the frame shows nothing";

    std::wstring small = L"object\\small.ZRO";
    CObjectInf* behind = engine->GetEffect()->CreateObject(small.data(), nullptr);
    ASSERT_NE(behind, nullptr);
    behind->SetMove({0, 0, -10}, 0);
    const Picture oneByOne = Frame(50);
    int most = 0;
    for (size_t i = 0; i < stacked.size(); ++i) most = std::max(most, std::abs(stacked[i] - oneByOne[i]));
    EXPECT_LE(most, 1) << c.what;
  }
}

}  // namespace
