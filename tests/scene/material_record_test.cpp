#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "gfx/texture.h"
#include "material_fixture.h"
#include "mirq/CMaterialInf.h"
#include "mirq/CMediaInf.h"
#include "scene/animation_cache.h"
#include "scene/material_core.h"
#include "scene/scene_context.h"
#include "scene/object_core.h"
#include "support/track_bytes.h"

namespace mirq {
namespace {

using test::Bytes;
using test::MaterialTest;

std::vector<uint8_t> SavedRecord(const CMaterialCore& material, int embed = 0) {
  FileHandle file = test::EmptyFile();
  BinaryWriter out(file.get());
  EXPECT_EQ(material.SaveMaterialRecord(out, embed), 0);
  return test::Contents(file.get());
}

// Reads a record (its tag first, as the enclosing loop does) from bytes; the reader must stop at
// the end of the record.
long LoadRecord(CMaterialCore& material, const std::vector<uint8_t>& bytes, const EmbeddedFileTable* table = nullptr,
                int64_t* end = nullptr) {
  FileHandle file = test::FileWith(bytes);
  BinaryReader in(file.get());
  int32_t tag = -1;
  if (!in.read(tag) || tag != CMaterialCore::kRecordTag) return E_FAIL;
  long result = material.LoadMaterialRecord(in, table, 0);
  if (end) *end = in.tell();
  return result;
}

AnimationCache& Cache() { return SceneContext::Detached().animations(); }

struct RoundTrip {
  const char* name;
  std::function<void(MaterialTest&, CMaterialCore&)> make;
};

class MaterialRecord : public MaterialTest, public ::testing::WithParamInterface<RoundTrip> {
 public:
  std::wstring picture(const char* relative) { return Picture(relative, 3, 1); }
  std::wstring frames(const char* folder, int count) { return Frames(folder, count); }
};

const RoundTrip kRoundTrips[] = {
    {"picture",
     [](MaterialTest& t, CMaterialCore& m) {
       m.SetTexPath(static_cast<MaterialRecord&>(t).picture("images/p.png").c_str());
       m.setMaterialName(L"wood");
       m.SetRotate({0, 0, 90}, 0);
     }},
    {"video", [](MaterialTest&, CMaterialCore& m) { m.SetVideoNum(7); }},
    {"animation",
     [](MaterialTest& t, CMaterialCore& m) {
       m.SetTextureType(TEX_ANIMATION);  // SetAnimTex leaves the texture type as it is
       m.SetAnimTex(static_cast<MaterialRecord&>(t).frames("anim", 3).c_str());
       m.animationReserved = 5;
       m.media()->CreateTexAnimProFrame(40);
     }},
    {"colour with keyed tracks",
     [](MaterialTest&, CMaterialCore& m) {
       m.SetMaterialType(MATERIAL_COLOR, {0.5f, 0.25f, 1, 1}, nullptr, 0);
       m.inf()->CreateBaseColorFrame(30);
       m.inf()->SetBaseColorFrame({1, 2, 3}, 30);
       m.inf()->SetAlphaFrame(0.5f, 0);
       m.inf()->CreatePowerFrame(60);
       m.cutOut.SetValue({1, 2, 3, 4}, 0);
       m.renderFace = RENDER_BOTH;
     }},
};

TEST_P(MaterialRecord, ReadsBackWhatItWrote) {
  CMaterialCore source(nullptr);
  // Every record read sets the material flag, so the source starts with one too.
  source.TakeMeshMaterial({{0.5f, 0, 0, 1}, {}, {}, {}, 4}, L"", L"", L"");
  GetParam().make(*this, source);
  const std::vector<uint8_t> bytes = SavedRecord(source);
  CMaterialCore loaded(nullptr);
  int64_t end = 0;
  ASSERT_EQ(LoadRecord(loaded, bytes, nullptr, &end), 0);
  EXPECT_EQ(end, static_cast<int64_t>(bytes.size()));
  EXPECT_EQ(SavedRecord(loaded), bytes);
  EXPECT_EQ(loaded.materialType(), source.materialType());
  EXPECT_EQ(loaded.textureType(), source.textureType());
  EXPECT_EQ(loaded.renderFace, source.renderFace);
  EXPECT_TRUE(loaded.hasMaterialFlag());
  EXPECT_EQ(loaded.texture() != nullptr, source.texture() != nullptr);
  if (source.animation()) {
    EXPECT_EQ(loaded.animation(), source.animation());  // shared through the cache
    EXPECT_EQ(source.animation()->references, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Material, MaterialRecord, ::testing::ValuesIn(kRoundTrips), [](const auto& param) {
  std::string name;
  for (const char* p = param.param.name; *p; ++p) name += *p == ' ' ? '_' : *p;
  return name;
});

// A picture record built by hand: no current material, texture-path flag 0, then tagged records.
Bytes PictureRecordBody(const Bytes& tagged) {
  return Bytes().i32(0).i32(MATERIAL_TEXTURE).u16string(u"m").u16string(u"t").raw({0}).i32(TEX_PICTURE)
      .u16string(u"t").raw({0}).raw(tagged.data());
}

Bytes Framed(const Bytes& body) { return Bytes().i32(0).raw(test::Record(body).data()); }

TEST(MaterialRecordReader, SkipsUnknownTagsAndStartsFromTheOwnersRenderFace) {
  CObjectCore owner;
  owner.renderFace = RENDER_BOTH;
  CMaterialCore material(&owner);
  const Bytes unknown = Bytes().i32(99).u32(8).i32(1).i32(2);
  const Bytes cutOut = Bytes().i32(6).raw(test::StaticRecord(_CutOutDataParams{10, 20, 0, 50}).data());
  const std::vector<uint8_t> bytes = Framed(PictureRecordBody(Bytes().raw(unknown.data()).raw(cutOut.data()))).data();
  int64_t end = 0;
  ASSERT_EQ(LoadRecord(material, bytes, nullptr, &end), 0);
  EXPECT_EQ(end, static_cast<int64_t>(bytes.size()));
  EXPECT_EQ(material.renderFace, RENDER_BOTH);
  EXPECT_EQ(material.cutOut.StaticValue().bottom, 20.0f);
  EXPECT_STREQ(material.texturePath(), L"");  // the owner has no mesh texture for the slot
}

TEST(MaterialRecordReader, CutsLongStringsToTheirFields) {
  CMaterialCore material(nullptr);
  const std::u16string longName(300, u'n');
  const Bytes body = Bytes().i32(0).i32(MATERIAL_COLOR).u16string(longName).u16string(u"").raw({0});
  ASSERT_EQ(LoadRecord(material, Framed(body).data()), 0);
  EXPECT_EQ(std::wstring(material.materialName()), std::wstring(MIRQ_MAX_PATH - 1, L'n'));
}

// Damaged records: each fails with E_FAIL and leaves the reader failed, whatever it claims.
struct Damage {
  const char* name;
  Bytes body;
};

class DamagedMaterialRecord : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedMaterialRecord, FailsCleanly) {
  CMaterialCore material(nullptr);
  FileHandle file = test::FileWith(Framed(GetParam().body).data());
  BinaryReader in(file.get());
  int32_t tag = 0;
  ASSERT_TRUE(in.read(tag));
  EXPECT_EQ(material.LoadMaterialRecord(in, nullptr, 0), E_FAIL);
  EXPECT_FALSE(in.ok());
}

const Damage kDamages[] = {
    {"material type 9", Bytes().i32(0).i32(9).u16string(u"").u16string(u"").raw({0})},
    {"name count past the record", Bytes().i32(0).i32(MATERIAL_COLOR).i32(0x7FFFFFFF)},
    {"negative name count", Bytes().i32(0).i32(MATERIAL_COLOR).i32(-2)},
    {"current material cut short", Bytes().i32(0).i32(MATERIAL_COLOR).u16string(u"").u16string(u"").raw({1}).f32(1)},
    {"video channel 10", Bytes().i32(0).i32(MATERIAL_VIDEO).u16string(u"").u16string(u"").raw({0}).i32(10)},
    {"unknown tag longer than the record", PictureRecordBody(Bytes().i32(99).u32(1000))},
    {"render face 5", PictureRecordBody(Bytes().i32(16).i32(5))},
    {"half a tag", PictureRecordBody(Bytes().raw({1, 0}))},
    {"broken colour tracks", PictureRecordBody(Bytes().i32(13).raw(test::StaticRecord(_ColorDataParams{}).data()))},
};

INSTANTIATE_TEST_SUITE_P(Material, DamagedMaterialRecord, ::testing::ValuesIn(kDamages), [](const auto& param) {
  std::string name;
  for (const char* p = param.param.name; *p; ++p) name += *p == ' ' ? '_' : *p;
  return name;
});

TEST_F(MaterialTest, TruncatedRecordsFailAtEveryLength) {
  CMaterialCore source(nullptr);
  source.SetAnimTex(Frames("anim", 2).c_str());
  source.inf()->CreateBaseColorFrame(50);
  const std::vector<uint8_t> bytes = SavedRecord(source);
  for (size_t size = 4; size < bytes.size(); ++size) {
    CMaterialCore material(nullptr);
    EXPECT_EQ(LoadRecord(material, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(size))),
              E_FAIL)
        << size;
  }
}

// An effect file's tail as the record reader meets it: the record, then the embedded files.
struct EffectTail {
  std::vector<uint8_t> bytes;
  EmbeddedFileTable table;
};

EffectTail WithEmbedded(const std::vector<uint8_t>& record, int32_t kind, const std::vector<uint8_t>& media) {
  EffectTail file{record, {}};
  file.table.push_back({kind, static_cast<uint32_t>(record.size()), static_cast<uint32_t>(media.size())});
  file.bytes.insert(file.bytes.end(), media.begin(), media.end());
  return file;
}

TEST_F(MaterialTest, EmbeddedPictureMakesTheTexture) {
  CMaterialCore source(nullptr);
  source.SetTexPath(Picture("images/e.png").c_str());
  EmbedList list;
  source.CollectMaterialMedia(list);
  ASSERT_EQ(list.size(), 1u);
  const std::vector<uint8_t> picture = test::PngBytes(5, 5, 0x00FF00FF);
  EffectTail file = WithEmbedded(SavedRecord(source, 1), EMBED_PICTURE, picture);

  CMaterialCore loaded(nullptr);
  int64_t end = 0;
  ASSERT_EQ(LoadRecord(loaded, file.bytes, &file.table, &end), 0);
  EXPECT_EQ(end, static_cast<int64_t>(file.table[0].offset));
  ASSERT_NE(loaded.texture(), nullptr);
  EXPECT_EQ(loaded.texture()->width(), 5);
  EXPECT_EQ(loaded.embeddedMedia(), picture);
  EXPECT_TRUE(loaded.hasTexturePathFlag());

  // An object copy keeps the picture even though its path shows nothing here.
  std::filesystem::remove(dir_.path() / "images/e.png");
  CMaterialCore copy(nullptr);
  copy.CopyFrom(loaded);
  ASSERT_NE(copy.texture(), nullptr);
  EXPECT_EQ(copy.texture()->width(), 5);
}

TEST_F(MaterialTest, EmbeddedMediaOfTheWrongKindOrOutsideTheTableFails) {
  CMaterialCore picture(nullptr);
  picture.SetTexPath(Picture("images/e.png").c_str());
  CMaterialCore animation(nullptr);
  animation.SetAnimTex(Frames("anim", 1).c_str());
  EmbedList list;
  picture.CollectMaterialMedia(list);
  animation.CollectMaterialMedia(list);  // index 1: outside a table of one entry
  const std::vector<uint8_t> media = test::PngBytes(1, 1, 0);
  struct Case {
    const CMaterialCore& material;
    int32_t kind;
  };
  for (const Case& c : {Case{picture, EMBED_SEQUENCE}, Case{animation, EMBED_SEQUENCE}}) {
    EffectTail file = WithEmbedded(SavedRecord(c.material, 1), c.kind, media);
    CMaterialCore loaded(nullptr);
    EXPECT_EQ(LoadRecord(loaded, file.bytes, &file.table), E_FAIL);
  }
  // An entry that claims more bytes than the file holds.
  EffectTail file = WithEmbedded(SavedRecord(picture, 1), EMBED_PICTURE, media);
  file.table[0].size += 1;
  CMaterialCore loaded(nullptr);
  EXPECT_EQ(LoadRecord(loaded, file.bytes, &file.table), E_FAIL);
}

TEST_F(MaterialTest, EmbeddedSequenceIsSharedByMaterialsOfOneEntry) {
  CMaterialCore source(nullptr);
  source.SetAnimTex(L"gone\\frames");
  EmbedList list;
  source.CollectMaterialMedia(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, EMBED_SEQUENCE);
  const std::vector<uint8_t> frame = test::PngBytes(2, 2, 0xFFFFFFFF);
  Bytes sequence = Bytes().i32(3);
  for (int i = 0; i < 3; ++i) sequence.u32(static_cast<uint32_t>(frame.size())).raw(frame);
  EffectTail file = WithEmbedded(SavedRecord(source, 1), EMBED_SEQUENCE, sequence.data());

  const size_t entries = Cache().size();
  CMaterialCore a(nullptr);
  CMaterialCore b(nullptr);
  ASSERT_EQ(LoadRecord(a, file.bytes, &file.table), 0);
  ASSERT_EQ(LoadRecord(b, file.bytes, &file.table), 0);
  ASSERT_NE(a.animation(), nullptr);
  EXPECT_EQ(a.animation(), b.animation());
  EXPECT_EQ(a.animation()->references, 2);
  EXPECT_EQ(a.animation()->frameCount, 3);
  EXPECT_STREQ(a.animationFolder(), L"gone\\frames");
  EXPECT_EQ(Cache().size(), entries + 1);

  // A sequence whose count claims more pictures than its bytes hold is refused.
  EffectTail bad = WithEmbedded(SavedRecord(source, 1), EMBED_SEQUENCE, Bytes().i32(1000).data());
  CMaterialCore c(nullptr);
  EXPECT_EQ(LoadRecord(c, bad.bytes, &bad.table), E_FAIL);
  EXPECT_EQ(Cache().size(), entries + 1);
}

TEST_F(MaterialTest, CollectSharesOneRecordPerSourceAndSkipsMaterialsWithoutOne) {
  const std::wstring path = Picture("images/s.png");
  CMaterialCore a(nullptr), b(nullptr), colour(nullptr), empty(nullptr), video(nullptr);
  a.SetTexPath(path.c_str());
  b.SetTexPath(path.c_str());
  colour.SetMaterialType(MATERIAL_COLOR);
  video.SetVideoNum(2);
  EmbedList list;
  for (CMaterialCore* m : {&a, &b, &colour, &empty, &video}) m->CollectMaterialMedia(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].path, path);
  EXPECT_EQ(list[0].bytes, nullptr);
  // The media index travels in records written with the embed flag, and only there.
  auto indexOf = [](const CMaterialCore& m) {
    const std::vector<uint8_t> bytes = SavedRecord(m, 1);
    int32_t index = 0;
    std::memcpy(&index, bytes.data() + 12, 4);
    return index;
  };
  EXPECT_EQ(indexOf(a), 0);
  EXPECT_EQ(indexOf(b), 0);
  EXPECT_EQ(indexOf(colour), -1);
  EXPECT_EQ(indexOf(empty), -1);
  EXPECT_EQ(SavedRecord(a, 0).size() + 4, SavedRecord(a, 1).size());
}

TEST_F(MaterialTest, CopyTakesSourceAndTracksButNotTheTextureTransform) {
  CMaterialCore source(nullptr);
  source.SetAnimTex(Frames("anim", 2).c_str());
  source.inf()->SetBaseColorFrame({9, 8, 7}, 0);
  source.media()->SetCutOutFramePath({5, 5, 5, 5}, 0);
  source.UpdateCutOut(0);
  source.SetTextureMove({3, 3}, 0);
  CMaterialCore target(nullptr);
  target.SetTextureMove({1, 1}, 0);
  target.CopyFrom(source);
  EXPECT_EQ(target.materialType(), MATERIAL_ANIMATION);
  EXPECT_EQ(target.animation(), source.animation());
  EXPECT_EQ(source.animation()->references, 2);
  EXPECT_EQ(target.baseColor.StaticValue().red, 9u);
  EXPECT_FLOAT_EQ(target.cutOutBounds().top, 0.05f);
  D3DXVECTOR2 offset;
  target.GetTexturePosition(offset, 0);
  EXPECT_EQ(offset, D3DXVECTOR2(1, 1));

  // Copying a picture material over it gives up the animation.
  CMaterialCore picture(nullptr);
  picture.SetTexPath(Picture("images/c.png").c_str());
  target.CopyFrom(picture);
  EXPECT_EQ(target.animation(), nullptr);
  EXPECT_EQ(source.animation()->references, 1);
  EXPECT_NE(target.texture(), nullptr);
}

}  // namespace
}  // namespace mirq
