// Font files: a font object alone, its preview, and what a broken one leaves behind.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fx/font_shape_fx.h"
#include "fx/fx_record.h"
#include "gfx/image_codec.h"
#include "io/preview_reader.h"
#include "mirq/CFontShapeFxInf.h"
#include "object_fixture.h"

namespace mirq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<uint8_t> FontFxRecord(const CFontShapeFxCore& fx) {
  FileHandle file = EmptyFile();
  BinaryWriter out(file.get());
  EXPECT_EQ(SaveFxRecord(fx, out, 0), S_OK);
  return Contents(file.get());
}

// A font file as a writer elsewhere may have made it: no preview, the given deviation and
// flag, then record (the effect record, or whatever stands in its place).
std::vector<uint8_t> FontFileBytes(float deviation, int32_t flag, const std::vector<uint8_t>& record,
                                   int32_t type = FILE_FONT, const std::u16string& magic = u"ZRF_FILE_01") {
  Bytes bytes;
  bytes.i32(type).u16string(magic).u32(0).i32(0).u16string(u"Ab").u16string(u"Arial").raw({1}).f32(deviation);
  bytes.i32(0).i32(0).i32(0).f32(0.5f).f32(0.5f).f32(0.5f).i32(flag).raw(record);
  return bytes.data();
}

class FontFile : public ObjectTest {
 protected:
  size_t ObjectCount() { return Effect().objects().size(); }
  std::wstring Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    dir.write(name, bytes);
    return std::wstring(name.begin(), name.end());
  }
};

TEST_F(FontFile, AFontObjectComesBackWithItsTextTracksAndFlag) {
  CObjectInf* font = effect->CreateFontObject(L"Ab", L"Arial", true, FONT_QUAL_HIGH, nullptr, nullptr);
  ASSERT_NE(font, nullptr);
  auto* fx = static_cast<CFontShapeFxInf*>(font->GetShapeFxInf(0));
  ASSERT_EQ(fx->CreateExtFrame(40), S_OK);
  ASSERT_EQ(fx->SetExt(0.08f, 40), S_OK);
  Core(font).RefreshVertices(0.4f);
  ASSERT_EQ(Core(font).text.fontFlag, 1);
  ASSERT_EQ(font->SaveFontFile(L"Title.ZRF"), S_OK);

  CObjectInf* loaded = effect->LoadFontObject(L"Title.ZRF", font);
  ASSERT_NE(loaded, nullptr);
  const CObjectCore& core = Core(loaded);
  EXPECT_EQ(core.parent, nullptr);  // always a root
  EXPECT_STREQ(core.text.text.c_str(), L"Ab");
  EXPECT_EQ(core.text.oblique, 1);
  EXPECT_FLOAT_EQ(core.text.deviation, 0.0001f);
  EXPECT_EQ(core.text.fontFlag, 1);
  EXPECT_EQ(loaded->GetNumMaterial(), 4);
  ASSERT_EQ(loaded->GetShapeFxNum(), 1);
  auto* read = static_cast<CFontShapeFxInf*>(loaded->GetShapeFxInf(0));
  std::vector<int> keys;
  read->CheckUpExtFrame(keys);
  EXPECT_THAT(keys, ElementsAre(0, 40, 100));
  float ext = 0;
  read->GetExt(ext, 40);
  EXPECT_FLOAT_EQ(ext, 0.08f);
  // Drawn as the original at the same progress.
  Core(loaded).RefreshVertices(0.4f);
  EXPECT_EQ(Core(loaded).boundsMaximum().z, Core(font).boundsMaximum().z);

  // The header carries a 40 x 40 picture of the text.
  std::vector<uint8_t> preview;
  ASSERT_EQ(ReadStoredPreview(L"Title.ZRF", preview), S_OK);
  std::string error;
  const auto picture = gfx::DecodeImage(preview.data(), preview.size(), &error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width, 40);
  EXPECT_EQ(picture->height, 40);
  int lettered = 0;  // pixels unlike the preview background
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const uint8_t* p = picture->pixel(x, y);
      if (std::abs(p[0] - 0x2D) + std::abs(p[1] - 0x32) + std::abs(p[2] - 0xAA) > 60) ++lettered;
    }
  EXPECT_GT(lettered, 40);
  EXPECT_THAT(messages.messages(), IsEmpty());
}

TEST_F(FontFile, TheDeviationGivesTheQuality) {
  const std::vector<uint8_t> record = FontFxRecord(CFontShapeFxCore());
  const struct {
    float deviation, loaded;
  } cases[] = {{0.0001f, 0.0001f}, {0.001f, 0.001f}, {0.01f, 0.01f}, {0.005f, 0.001f}};
  for (const auto& c : cases) {
    CObjectInf* loaded = effect->LoadFontObject(Write("q.ZRF", FontFileBytes(c.deviation, 0, record)).c_str(), nullptr);
    ASSERT_NE(loaded, nullptr) << c.deviation;
    EXPECT_FLOAT_EQ(Core(loaded).text.deviation, c.loaded) << c.deviation;
  }
}

TEST_F(FontFile, WhatIsNoSoundFontFileAddsNothing) {
  CFontShapeFxCore fx;
  fx.Ext().CreatePath();
  const std::vector<uint8_t> record = FontFxRecord(fx);
  std::vector<uint8_t> cut(record.begin(), record.end() - 6);
  std::vector<uint8_t> longer = record;
  longer[4] = 0xFF;  // a length beyond the file
  std::vector<uint8_t> ripple = record;
  ripple[8] = FX_RIPPLE;
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    const wchar_t* message;
  } cases[] = {
      {"a cut effect record", FontFileBytes(0.001f, 0, cut), nullptr},
      {"a record longer than the file", FontFileBytes(0.001f, 0, longer), nullptr},
      {"another effect's record", FontFileBytes(0.001f, 0, ripple), nullptr},
      {"no effect record", FontFileBytes(0.001f, 0, {}), nullptr},
      {"a light file", FontFileBytes(0.001f, 0, record, FILE_LIGHT, u"ZRL_FILE_01"), nullptr},
      {"a wrong magic", FontFileBytes(0.001f, 0, record, FILE_FONT, u"ZRX_FILE_01"), L"bad.ZRF|not zrf file"},
  };
  for (const auto& c : cases) {
    const size_t before = ObjectCount();
    const std::wstring path = Write("bad.ZRF", c.bytes);
    EXPECT_EQ(effect->LoadFontObject(path.c_str(), nullptr), nullptr) << c.what;
    EXPECT_EQ(ObjectCount(), before) << c.what;
    if (c.message) EXPECT_THAT(messages.messages(), ElementsAre(c.message)) << c.what;
    else EXPECT_THAT(messages.messages(), IsEmpty()) << c.what;
  }
  EXPECT_EQ(effect->LoadFontObject(L"missing.ZRF", nullptr), nullptr);
  EXPECT_THAT(messages.messages(), ElementsAre(L"bad.ZRF|not zrf file", L"missing.ZRF|couldn't open"));
}

TEST_F(FontFile, OnlyTextIsSavedAndEveryFileSavedLoads) {
  CObjectInf* text = effect->Create3DFontObject(L"Hi", L"Arial", false, FONT_QUAL_LOW, nullptr, nullptr);
  ASSERT_NE(text, nullptr);
  // 3D text has no font effect; its file stores one at rest, so that it loads.
  ASSERT_EQ(text->SaveFontFile(L"Hi.ZRF"), S_OK);
  CObjectInf* loaded = effect->LoadFontObject(L"Hi.ZRF", nullptr);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetShapeFxNum(), 1);

  CObjectInf* box = Create(Library("box.ZRO", ObjectFile(u"box", Triangle())));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->SaveFontFile(L"box.ZRF"), E_FAIL);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "box.ZRF"));
  EXPECT_EQ(text->SaveFontFile(L"no/such/folder/Hi.ZRF"), E_FAIL);
  EXPECT_EQ(text->SaveFontFile(nullptr), E_FAIL);
}

}  // namespace
}  // namespace mirq::test
