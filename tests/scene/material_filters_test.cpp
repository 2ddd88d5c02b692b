// The filters of a material's media: which types it takes, copies, and their records inside
// material records, with the transition maps an effect file embeds.
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

#include "files/effect_embedding.h"
#include "fx/fx_record.h"
#include "fx/grey_shade_fx.h"
#include "fx/grey_transit_fx.h"
#include "gfx/texture.h"
#include "io/embedded_files.h"
#include "material_fixture.h"
#include "mirq/CBaseFxInf.h"
#include "mirq/CGreyTransitShapeFxInf.h"
#include "mirq/CMediaInf.h"
#include "platform/project_state.h"
#include "scene/material_core.h"
#include "support/byte_file.h"

namespace mirq {
namespace {

using test::MaterialTest;

CGreyShadeShapeFxCore& GreyShadeOf(const CMaterialCore& m, size_t i) {
  return static_cast<CGreyShadeShapeFxCore&>(*m.FilterFx(i));
}
CGreyTransitShapeFxCore& TransitOf(const CMaterialCore& m, size_t i) {
  return static_cast<CGreyTransitShapeFxCore&>(*m.FilterFx(i));
}

// The file holding the records of materials, then the files their list embeds.
struct EffectTail {
  std::vector<uint8_t> bytes;
  EmbeddedFileTable table;
};

EffectTail Saved(std::initializer_list<CMaterialCore*> materials, int embed) {
  EmbedList list;
  if (embed) {
    for (CMaterialCore* m : materials) EXPECT_EQ(m->CollectMaterialMedia(list), 0);
  }
  FileHandle file = test::EmptyFile();
  BinaryWriter out(file.get());
  for (CMaterialCore* m : materials) EXPECT_EQ(m->SaveMaterialRecord(out, embed), 0);
  EffectTail tail;
  std::string failure;
  EXPECT_TRUE(WriteEmbeddedFiles(out, list, tail.table, failure)) << failure;
  tail.bytes = test::Contents(file.get());
  return tail;
}

// Reads one record per material from tail, each after its tag; false when one fails.
bool Loaded(const EffectTail& tail, std::initializer_list<CMaterialCore*> materials, bool withTable = true) {
  FileHandle file = test::FileWith(tail.bytes);
  BinaryReader in(file.get());
  for (CMaterialCore* m : materials) {
    int32_t tag = -1;
    if (!in.read(tag) || tag != CMaterialCore::kRecordTag ||
        m->LoadMaterialRecord(in, withTable ? &tail.table : nullptr, 0) != 0)
      return false;
  }
  return true;
}

class MaterialFilters : public MaterialTest {
 protected:
  // A picture material with a grey shade on a keyed track and a grey transit through map,
  // every track of the transit away from its default.
  void Decorate(CMaterialCore& m, const std::wstring& map) {
    m.SetTexPath(Picture("images/p.png").c_str());
    ASSERT_EQ(m.AddFilterFx(FX_GREY_SHADE), S_OK);
    ASSERT_EQ(m.AddFilterFx(FX_GREY_TRANSIT), S_OK);
    CGreyShadeShapeFxCore& grey = GreyShadeOf(m, 0);
    grey.progressControl = 1;
    grey.Progress().CreatePath();
    grey.Progress().SetValue(0.75f, 100);
    auto* transit = static_cast<CGreyTransitShapeFxInf*>(m.media()->GetFilterFxInf(1));
    ASSERT_NE(transit, nullptr);
    transit->setGreyTransitTexPath(map.c_str());
    transit->SetGreyTransitProgressControl(true);
    transit->SetGreyTransitProgress(0.4f, 0);
    transit->SetGreyGentle(12, 0);
    transit->CreateGreyEdgePath();
    transit->SetGreyEdge(0.1f, 100);
    transit->CreateGreyEdgeColorFramePath();
    transit->CreateGreyEdgeColorFrame(50);
    transit->SetGreyEdgeColorFrame({255, 128, 0}, 50);
    transit->SetGreyCentreX(0.25f, 0);
    transit->SetGreyCentreY(-0.25f, 0);
    transit->SetGreyAngle(1.5f, 0);
    transit->SetGreyRatioX(2, 0);
    transit->SetGreyRatioY(0.5f, 0);
  }

  test::MessageRecorder messages;
};

TEST_F(MaterialFilters, MediaTakesEachFilterTypeOnce) {
  CMaterialCore m(nullptr);
  CMediaInf* media = m.media();
  const struct {
    uint32_t type;
    long result;
    size_t count;
  } adds[] = {{FX_GREY_SHADE, S_OK, 1},   {FX_GREY_SHADE, E_FAIL, 1}, {FX_EDGE_WIPE, S_OK, 1}, {FX_PEEL, E_FAIL, 1},
              {FX_NONE, E_FAIL, 1},       {99, E_FAIL, 1},            {FX_GREY_TRANSIT, S_OK, 2}};
  for (const auto& add : adds) {
    EXPECT_EQ(media->AddFilterFx(static_cast<FX_TYPE>(add.type)), add.result) << add.type;
    EXPECT_EQ(m.FilterFxCount(), add.count) << add.type;
  }
  EXPECT_EQ(media->GetFilterFxInf(0), nullptr);  // the grey shade has no handle
  ASSERT_NE(media->GetFilterFxInf(1), nullptr);
  EXPECT_EQ(media->GetFilterFxInf(1)->GetType(), FX_GREY_TRANSIT);
  EXPECT_EQ(media->GetFilterFxInf(2), nullptr);

  EXPECT_EQ(media->GetGreyShadeMode(), 0);
  EXPECT_EQ(media->SetGreyShadeMode(2), E_FAIL);
  EXPECT_EQ(media->SetGreyShadeMode(1), S_OK);
  EXPECT_EQ(media->GetGreyShadeMode(), 1);
  EXPECT_STREQ(GreyShadeOf(m, 0).GetFragmentName(), "ReliefRender");

  EXPECT_EQ(media->DeleteFilterFx(FX_EDGE_WIPE), E_FAIL);
  EXPECT_EQ(media->DeleteFilterFx(FX_PEEL), E_FAIL);
  EXPECT_EQ(media->DeleteFilterFx(FX_GREY_SHADE), S_OK);
  EXPECT_EQ(media->DeleteFilterFx(FX_GREY_SHADE), E_FAIL);
  EXPECT_EQ(media->SetGreyShadeMode(0), E_FAIL);
  ASSERT_EQ(m.FilterFxCount(), 1u);
  EXPECT_EQ(m.FilterFx(0)->type(), FX_GREY_TRANSIT);
}

// Edits through the transit's handle never mark the project changed; its colour getter
// evaluates at frame / 100 like the others.
TEST_F(MaterialFilters, GreyTransitHandleLeavesTheProjectFlagAlone) {
  CMaterialCore m(nullptr);
  ASSERT_EQ(m.AddFilterFx(FX_GREY_TRANSIT), S_OK);
  auto* transit = static_cast<CGreyTransitShapeFxInf*>(m.media()->GetFilterFxInf(0));
  ClearProjectChanged();
  transit->setGreyTransitTexPath(L"images\\map.png");
  transit->SetGreyTransitProgressControl(true);
  transit->CreateGreyGentlePath();
  transit->SetGreyGentle(3, 100);
  ASSERT_EQ(transit->CreateGreyEdgeColorFramePath(), S_OK);
  transit->SetGreyEdgeColorFrame({200, 100, 0}, 100);
  transit->CopyGreyEdgeColorFrame(100);
  transit->PasteGreyEdgeColorFrame(0);
  transit->SetGreyEdgeColorFrame({0, 0, 0}, 0);
  EXPECT_EQ(ProjectChanged(), 0);
  _ColorDataParams colour{};
  ASSERT_EQ(transit->GetGreyEdgeColorFrame(colour, 50), S_OK);
  EXPECT_EQ(colour.red, 100u);
  EXPECT_EQ(colour.green, 50u);
  EXPECT_EQ(colour.blue, 0u);
  EXPECT_STREQ(transit->getGreyTransitTexPath(), L"images\\map.png");
  EXPECT_EQ(m.media()->AddFilterFx(FX_GREY_SHADE), S_OK);
  EXPECT_NE(ProjectChanged(), 0);
}

// The grey shade comes along with every setting; the grey transit starts from its defaults.
TEST_F(MaterialFilters, CopiesTakeTheGreyShadeAndAFreshGreyTransit) {
  CMaterialCore source(nullptr);
  Decorate(source, Picture("images/map.png"));
  GreyShadeOf(source, 0).mode = CGreyShadeShapeFxCore::kReliefMode;
  CMaterialCore copy(nullptr);
  ASSERT_EQ(copy.AddFilterFx(FX_GREY_TRANSIT), S_OK);
  copy.CopyFrom(source);
  ASSERT_EQ(copy.FilterFxCount(), 2u);
  const CGreyShadeShapeFxCore& grey = GreyShadeOf(copy, 0);
  EXPECT_EQ(grey.mode, CGreyShadeShapeFxCore::kReliefMode);
  EXPECT_EQ(grey.progressControl, 1);
  EXPECT_FLOAT_EQ(grey.AmountAt(1), 0.75f);
  CGreyTransitShapeFxCore& transit = TransitOf(copy, 1);
  EXPECT_STREQ(transit.path(), L"");
  EXPECT_EQ(transit.progressControl, 0);
  EXPECT_FLOAT_EQ(transit.ValuesAt(0.5f).gentle, 0);
  EXPECT_FLOAT_EQ(transit.ValuesAt(0.5f).threshold, 0.5f);
  EXPECT_NE(copy.media()->GetFilterFxInf(1), source.media()->GetFilterFxInf(1));
}

// Filter records come back with their settings, in order, and are written again as they were
// read; records of filters this engine does not draw stay where they were.
TEST_F(MaterialFilters, RecordsSurviveLoadAndSaveByteForByte) {
  CMaterialCore made(nullptr), source(nullptr);
  Decorate(made, Picture("images/map.png"));
  // Loading settles what a new material leaves out (its current colours).
  ASSERT_TRUE(Loaded(Saved({&made}, 0), {&source}, false));
  EffectTail saved = Saved({&source}, 0);
  // A reserved edge wipe and a filter record of a shape type, after the colours.
  const std::vector<uint8_t> kept = test::Bytes().i32(9).u32(8).u32(FX_EDGE_WIPE).i32(7).i32(9).u32(4).u32(FX_RIPPLE).data();
  saved.bytes.insert(saved.bytes.end(), kept.begin(), kept.end());
  uint32_t length = 0;
  std::memcpy(&length, saved.bytes.data() + 4, 4);
  length += static_cast<uint32_t>(kept.size());
  std::memcpy(saved.bytes.data() + 4, &length, 4);

  CMaterialCore loaded(nullptr);
  ASSERT_TRUE(Loaded(saved, {&loaded}, false));
  ASSERT_EQ(loaded.FilterFxCount(), 2u);
  EXPECT_EQ(GreyShadeOf(loaded, 0).progressControl, 1);
  EXPECT_FLOAT_EQ(GreyShadeOf(loaded, 0).AmountAt(1), 0.75f);
  CGreyTransitShapeFxCore& transit = TransitOf(loaded, 1);
  EXPECT_STREQ(transit.path(), L"images\\map.png");
  EXPECT_NE(transit.texture(), nullptr);  // loaded at once
  const CGreyTransitShapeFxCore::Values values = transit.ValuesAt(1);
  EXPECT_FLOAT_EQ(values.threshold, 0.6f);
  EXPECT_FLOAT_EQ(values.gentle, 12);
  EXPECT_FLOAT_EQ(values.edge, 0.1f);
  EXPECT_FLOAT_EQ(transit.ValuesAt(0.5f).edgeColour.x, 1);
  const D3DXMATRIX expected = CGreyTransitShapeFxCore::MapMatrix(0.25f, -0.25f, 1.5f, 2, 0.5f);
  EXPECT_EQ(std::memcmp(&values.mapMatrix, &expected, sizeof expected), 0);
  EXPECT_EQ(Saved({&loaded}, 0).bytes, saved.bytes);
  // Written without embedding, a record takes its map from the path even beside a table.
  saved.table.push_back({EMBED_PICTURE, 0, 4});
  CMaterialCore beside(nullptr);
  ASSERT_TRUE(Loaded(saved, {&beside}));
  ASSERT_NE(TransitOf(beside, 1).texture(), nullptr);
  EXPECT_TRUE(TransitOf(beside, 1).imageBytes().empty());
  EXPECT_THAT(messages.messages(), testing::IsEmpty());
}

// Two transits through one map embed it once; what was embedded is drawn from the effect
// file's bytes and embedded again, so the second save is the first.
TEST_F(MaterialFilters, EmbeddedMapsSurviveLoadAndSaveByteForByte) {
  CMaterialCore a(nullptr), b(nullptr), c(nullptr);
  Decorate(a, Picture("images/map.png", 6, 3));
  Decorate(b, Picture("images/map.png", 6, 3));
  Decorate(c, Picture("images/other.png", 2, 2));
  EmbedList list;
  for (CMaterialCore* m : {&a, &b, &c}) ASSERT_EQ(m->CollectMaterialMedia(list), 0);
  ASSERT_EQ(list.size(), 3u);  // the picture, one map, the other map
  EXPECT_EQ(TransitOf(a, 1).embedPosition(), 1);
  EXPECT_EQ(TransitOf(b, 1).embedPosition(), 1);
  EXPECT_EQ(TransitOf(c, 1).embedPosition(), 2);

  const EffectTail original = Saved({&a, &b, &c}, 1);
  std::filesystem::remove_all(dir_.path() / "images");
  // Loading settles what a new material leaves out (its current colours).
  CMaterialCore a1(nullptr), b1(nullptr), c1(nullptr);
  ASSERT_TRUE(Loaded(original, {&a1, &b1, &c1}));
  const EffectTail first = Saved({&a1, &b1, &c1}, 1);
  CMaterialCore a2(nullptr), b2(nullptr), c2(nullptr);
  ASSERT_TRUE(Loaded(first, {&a2, &b2, &c2}));
  ASSERT_NE(TransitOf(a2, 1).texture(), nullptr);
  EXPECT_EQ(TransitOf(a2, 1).texture()->width(), 6);
  ASSERT_NE(TransitOf(c2, 1).texture(), nullptr);
  EXPECT_EQ(TransitOf(c2, 1).texture()->width(), 2);
  EXPECT_EQ(Saved({&a2, &b2, &c2}, 1).bytes, first.bytes);
  EXPECT_THAT(messages.messages(), testing::IsEmpty());

  // Without the table the map is looked for by path, which is gone now: one message.
  CMaterialCore byPath(nullptr);
  ASSERT_TRUE(Loaded(first, {&byPath}, false));
  EXPECT_EQ(TransitOf(byPath, 1).texture(), nullptr);
  EXPECT_THAT(messages.messages(), testing::ElementsAre(testing::HasSubstr(L"tex")));
}

// Bytes that are no picture leave the transit without a map (it then passes the picture
// through) after one message; a position outside the table fails the record.
TEST_F(MaterialFilters, CorruptEmbeddedMapsLeaveNoMapAndBadPositionsFail) {
  CMaterialCore source(nullptr);
  source.SetVideoNum(2);
  ASSERT_EQ(source.AddFilterFx(FX_GREY_TRANSIT), S_OK);
  TransitOf(source, 0).SetPath(Picture("images/map.png").c_str());
  EffectTail file = Saved({&source}, 1);
  ASSERT_EQ(file.table.size(), 1u);
  std::memset(file.bytes.data() + file.table[0].offset, 0x5A, file.table[0].size);
  CMaterialCore loaded(nullptr);
  ASSERT_TRUE(Loaded(file, {&loaded}));
  ASSERT_EQ(loaded.FilterFxCount(), 1u);
  EXPECT_EQ(TransitOf(loaded, 0).texture(), nullptr);
  EXPECT_TRUE(TransitOf(loaded, 0).PassesThrough());
  EXPECT_THAT(messages.messages(), testing::ElementsAre(testing::HasSubstr(L"tex")));

  file.table.clear();
  CMaterialCore outside(nullptr);
  EXPECT_FALSE(Loaded(file, {&outside}));
  EXPECT_EQ(outside.FilterFxCount(), 0u);
}

// A second record of one filter type is dropped; a filter record cut short anywhere fails the
// material record, and nothing is attached from it.
TEST_F(MaterialFilters, DuplicateRecordsAreDroppedAndCutRecordsFail) {
  CMaterialCore one(nullptr), other(nullptr);
  ASSERT_EQ(one.AddFilterFx(FX_GREY_SHADE), S_OK);
  ASSERT_EQ(other.AddFilterFx(FX_GREY_SHADE), S_OK);
  GreyShadeOf(other, 0).progressControl = 5;
  FileHandle file = test::EmptyFile();
  BinaryWriter out(file.get());
  ASSERT_EQ(SaveFxRecord(*other.FilterFx(0), out, 0), S_OK);
  const std::vector<uint8_t> second = test::Contents(file.get());
  EffectTail saved = Saved({&one}, 0);
  saved.bytes.insert(saved.bytes.end(), second.begin(), second.end());
  uint32_t length = 0;
  std::memcpy(&length, saved.bytes.data() + 4, 4);
  length += static_cast<uint32_t>(second.size());
  std::memcpy(saved.bytes.data() + 4, &length, 4);
  CMaterialCore loaded(nullptr);
  ASSERT_TRUE(Loaded(saved, {&loaded}, false));
  ASSERT_EQ(loaded.FilterFxCount(), 1u);
  EXPECT_EQ(GreyShadeOf(loaded, 0).progressControl, 0);

  // Every cut of the trailing filter record inside the material record's length.
  for (size_t cut = 1; cut < second.size(); ++cut) {
    EffectTail shorter = saved;
    shorter.bytes.resize(saved.bytes.size() - cut);
    const uint32_t shorterLength = length - static_cast<uint32_t>(cut);
    std::memcpy(shorter.bytes.data() + 4, &shorterLength, 4);
    CMaterialCore bad(nullptr);
    EXPECT_FALSE(Loaded(shorter, {&bad}, false)) << cut;
  }
}

}  // namespace
}  // namespace mirq
