// A frame whose objects are all flat cards facing the camera and covering it has no edge to
// smooth: the engine draws it single-sampled, and every other frame with four samples.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "gfx/device.h"
#include "mirq/mirq.h"
#include "support/test_support.h"

namespace {

// Where the default camera's quarter turn of view is exactly 3 high: a 16 x 9 card there
// covers a 16:9 frame with room to spare.
constexpr float kFill = 3 / (2 * 0.41421356f);

class EdgeFreeFrame : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(160, 90);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    std::filesystem::create_directories(dir.path() / "object");
    ASSERT_EQ(engine->MakeObjectFile(L"plane", 1, 1, 16, 9, 0, nullptr, L"object\\card.ZRO"), S_OK);
    ASSERT_EQ(engine->MakeObjectFile(L"plane", 1, 1, 1, 1, 0, nullptr, L"object\\small.ZRO"), S_OK);
    ASSERT_EQ(engine->MakeObjectFile(L"plane", 4, 4, 16, 9, 0, nullptr, L"object\\grid.ZRO"), S_OK);
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }

  CObjectInf* Add(const wchar_t* file, _D3DVECTOR at, _D3DVECTOR turn = {0, 0, 0}) {
    std::wstring path = file;
    CObjectInf* object = engine->GetEffect()->CreateObject(path.data(), nullptr);
    if (!object) return nullptr;
    object->SetMove(at, 0);
    object->SetRotate(turn, 0);
    return object;
  }
  int SamplesOfTheFrame() {
    EXPECT_EQ(engine->RenderAt(0, 50, 0), S_OK);
    return core.device()->samples();
  }

  mirq::test::TempDir dir;
  mirq::test::ApplicationFolderScope folder{dir.path().wstring() + L"/"};
  CMirqInf* engine = getMirq();
  CMirqCore& core = mirq::EngineCore();
};

TEST_F(EdgeFreeFrame, OnlyCardsCoveringTheFrameDrawSingleSampled) {
  const struct {
    const char* what;
    std::vector<std::pair<const wchar_t*, _D3DVECTOR>> objects;
    _D3DVECTOR turn;
    int samples;
  } cases[] = {
      {"a card covering the frame", {{L"object\\card.ZRO", {0, 0, kFill}}}, {0, 0, 0}, 1},
      {"two cards, one behind the other", {{L"object\\card.ZRO", {0, 0, kFill}}, {L"object\\card.ZRO", {0, 0, kFill + 1}}},
       {0, 0, 0}, 1},
      {"a card smaller than the frame", {{L"object\\small.ZRO", {0, 0, kFill}}}, {0, 0, 0}, 4},
      {"a card turned away", {{L"object\\card.ZRO", {0, 0, kFill}}}, {0, 20, 0}, 4},
      {"a grid covering the frame", {{L"object\\grid.ZRO", {0, 0, kFill}}}, {0, 0, 0}, 4},
      {"a card and a small one", {{L"object\\card.ZRO", {0, 0, kFill + 1}}, {L"object\\small.ZRO", {0, 0, kFill}}},
       {0, 0, 0}, 4},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(engine->NewProject(), S_OK);
    ASSERT_EQ(engine->SetRenderEffect(engine->GetEffectNums() - 1), S_OK);
    for (const auto& [file, at] : c.objects) ASSERT_NE(Add(file, at, c.turn), nullptr) << c.what;
    EXPECT_EQ(SamplesOfTheFrame(), c.samples) << c.what;
  }
  // Editor views keep their four samples whatever they show.
  EXPECT_EQ(engine->RenderAt(1, 50, 0), S_OK);
  EXPECT_EQ(core.device()->samples(), 4);
}

}  // namespace
