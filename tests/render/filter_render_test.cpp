// Filters in frames: the media of a plane filling the middle of the view is drawn through its
// filters whatever it shows — a picture, a live host frame on a video channel, or a picture
// sequence.
#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gfx/image.h"
#include "gfx/image_codec.h"
#include "mirq/mirq.h"
#include "support/test_support.h"

namespace mirq {
namespace {

constexpr unsigned kWidth = 32, kHeight = 24;

std::vector<uint8_t> Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width * height) * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = 255;
  return rgba;
}

std::vector<uint8_t> Png(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  return gfx::EncodePng({width, height, Solid(width, height, r, g, b)});
}

class FilterRender : public testing::Test {
 public:
  void SetUp() override {
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    std::filesystem::create_directories(dir.path() / "object");
    ASSERT_EQ(engine->MakeObjectFile(L"plane", 1, 1, 4, 4, 0, nullptr, L"object\\plane.ZRO"), S_OK);
    dir.write("images/red.png", Png(8, 8, 255, 0, 0));
    dir.write("images/dark.png", Png(4, 4, 64, 64, 64));
    for (int frame = 0; frame < 3; ++frame) dir.write("frames/" + std::to_string(frame) + ".png", Png(6, 6, 255, 0, 0));
    wchar_t path[] = L"object\\plane.ZRO";
    plane = engine->GetEffect()->CreateObject(path, nullptr);
    ASSERT_NE(plane, nullptr);
    plane->SetMove({0, 0, 4}, 0);
    plane->SetLightState(0);
    media = plane->GetMaterial(0)->GetMedia();
  }
  void TearDown() override {
    EXPECT_THAT(messages.messages(), testing::IsEmpty());
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }
  std::array<int, 3> Centre(int progress) {
    EXPECT_EQ(engine->Render(0, progress, 0), S_OK);
    std::vector<uint8_t> rgba(kWidth * kHeight * 4);
    EXPECT_EQ(engine->ReadFrame(rgba.data(), kWidth * 4), S_OK);
    const uint8_t* p = &rgba[((kHeight / 2) * kWidth + kWidth / 2) * 4];
    return {p[0], p[1], p[2]};
  }

  test::TempDir dir;
  test::ApplicationFolderScope folder{dir.wide()};
  test::MessageRecorder messages;
  CMirqInf* engine = getMirq();
  CObjectInf* plane = nullptr;
  CMediaInf* media = nullptr;
};

using Near3 = testing::Matcher<std::array<int, 3>>;
Near3 Grey(int value) {
  return testing::ElementsAre(testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)),
                              testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)),
                              testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)));
}

TEST_F(FilterRender, EveryKindOfMediaIsDrawnThroughItsFilters) {
  const struct {
    const char* name;
    std::function<void(FilterRender&)> show;
  } sources[] = {
      {"picture", [](FilterRender& t) { ASSERT_EQ(t.media->SetTexPath(L"images\\red.png"), S_OK); }},
      {"live frame on a video channel",
       [](FilterRender& t) {
         ASSERT_EQ(t.media->SetVideoNum(3), S_OK);
         const std::vector<uint8_t> red = Solid(16, 12, 255, 0, 0);
         ASSERT_EQ(t.engine->SetChannelFrame(3, red.data(), 16, 12, 16 * 4), S_OK);
       }},
      {"picture sequence",
       [](FilterRender& t) {
         ASSERT_EQ(t.plane->GetMaterial(0)->SetTextureType(TEX_ANIMATION), S_OK);
         ASSERT_EQ(t.media->SetAnimTex(L"frames"), S_OK);
       }},
  };
  for (const auto& source : sources) {
    SCOPED_TRACE(source.name);
    source.show(*this);
    EXPECT_THAT(Centre(50), testing::ElementsAre(255, 0, 0));
    ASSERT_EQ(media->AddFilterFx(FX_GREY_SHADE), S_OK);
    EXPECT_THAT(Centre(100), Grey(77));  // 0.3 of red
    EXPECT_THAT(Centre(0), testing::ElementsAre(255, 0, 0));
    // A dark map: gone once the transition passes its value, over the black background.
    ASSERT_EQ(media->AddFilterFx(FX_GREY_TRANSIT), S_OK);
    auto* transit = static_cast<CGreyTransitShapeFxInf*>(media->GetFilterFxInf(1));
    transit->setGreyTransitTexPath(L"images\\dark.png");
    transit->SetGreyGentle(100, 0);
    EXPECT_THAT(Centre(0), testing::ElementsAre(255, 0, 0));
    EXPECT_THAT(Centre(50), testing::ElementsAre(0, 0, 0));
    ASSERT_EQ(media->DeleteFilterFx(FX_GREY_SHADE), S_OK);
    ASSERT_EQ(media->DeleteFilterFx(FX_GREY_TRANSIT), S_OK);
    EXPECT_THAT(Centre(50), testing::ElementsAre(255, 0, 0));
  }
}

}  // namespace
}  // namespace mirq
