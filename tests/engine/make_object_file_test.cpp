// Built-in shapes written as object files through the engine's API, then used as any host would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gfx/image_codec.h"
#include "mirq/mirq.h"
#include "support/test_support.h"

namespace {

constexpr unsigned kWidth = 80, kHeight = 60;

class MakeObjectFile : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }
  std::vector<uint8_t> RenderCentre(int progress) {
    std::vector<uint8_t> rgba(kWidth * kHeight * 4);
    EXPECT_EQ(engine->Render(0, progress, 0), S_OK);
    EXPECT_EQ(engine->ReadFrame(rgba.data(), kWidth * 4), S_OK);
    const uint8_t* p = &rgba[((kHeight / 2) * kWidth + kWidth / 2) * 4];
    return {p[0], p[1], p[2]};
  }

  mirq::test::TempDir folder;
  mirq::test::ApplicationFolderScope scope{folder.wide()};
  CMirqInf* engine = getMirq();
};

TEST_F(MakeObjectFile, EachShapeLoadsDrawsItsPictureAndStoresAPreview) {
  // A green picture: the part's texture, which the object's first material shows.
  mirq::gfx::Image green{4, 4, std::vector<uint8_t>(4 * 4 * 4)};
  for (size_t i = 0; i < green.rgba.size(); i += 4) green.rgba[i + 1] = green.rgba[i + 3] = 255;
  folder.write("green.png", mirq::gfx::EncodePng(green));
  for (const wchar_t* shape : {L"plane", L"box", L"sphere"}) {
    const std::wstring name = std::wstring(shape) + L".ZRO";
    ASSERT_EQ(engine->MakeObjectFile(shape, 8, 6, 2, 2, 2, L"green.png", name.c_str()), S_OK);

    void* bytes = nullptr;
    int length = 0;
    ASSERT_EQ(engine->LoadPicture(name.c_str(), &bytes, length), S_OK);
    std::unique_ptr<uint8_t[]> owned(static_cast<uint8_t*>(bytes));
    std::string error;
    auto preview = mirq::gfx::DecodeImage(owned.get(), static_cast<size_t>(length), &error);
    ASSERT_TRUE(preview) << error;
    EXPECT_EQ(preview->width, 60);
    EXPECT_EQ(preview->height, 60);
    // The shape fills the middle of its preview with its picture.
    const uint8_t* middle = preview->pixel(30, 30);
    EXPECT_GT(middle[1], 200) << static_cast<char>(shape[0]);
    EXPECT_LT(middle[0] + middle[2], 40) << static_cast<char>(shape[0]);

    ASSERT_EQ(engine->NewProject(), S_OK);
    CEffectInf* effect = engine->GetEffect();
    std::wstring path = name;
    CObjectInf* object = effect->CreateObject(path.data(), nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetNumMaterial(), 1);
    // Nothing shows while the object sits at the eye; a few units on it fills the middle.
    EXPECT_EQ(RenderCentre(50), (std::vector<uint8_t>{0, 0, 0}));
    object->SetMove({0, 0, 6}, 0);
    const std::vector<uint8_t> centre = RenderCentre(50);
    EXPECT_GT(centre[1], 100) << static_cast<char>(shape[0]);
    EXPECT_LT(centre[0] + centre[2], 20) << static_cast<char>(shape[0]);
  }
}

TEST_F(MakeObjectFile, RefusesWhatItCannotBuild) {
  struct Case {
    const wchar_t* shape;
    int columns, rows;
    float size;
    const wchar_t* path;
  };
  const Case cases[] = {
      {L"cone", 4, 4, 1, L"a.ZRO"},  {L"box", 0, 4, 1, L"a.ZRO"},    {L"sphere", 2, 4, 1, L"a.ZRO"},
      {L"box", 4, 4, 0, L"a.ZRO"},   {L"box", 4, 4, -1, L"a.ZRO"},   {nullptr, 4, 4, 1, L"a.ZRO"},
      {L"box", 4, 4, 1, nullptr},    {L"box", 4, 4, 1, L"missing\\folder\\a.ZRO"},
      {L"box", 30000, 30000, 1, L"a.ZRO"}, {L"plane", 257, 1, 1, L"a.ZRO"}, {L"sphere", 3, 257, 1, L"a.ZRO"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine->MakeObjectFile(c.shape, c.columns, c.rows, c.size, c.size, c.size, nullptr, c.path), E_FAIL)
        << (c.shape ? static_cast<char>(c.shape[0]) : '-') << c.columns << " " << c.size;
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "a.ZRO"));
}

}  // namespace
