// The effect-type table, the effect record and what a copy of an effect takes over.
#include <gtest/gtest.h>

#include <cstring>

#include "fx/change_shape_fx.h"
#include "fx/fx_record.h"
#include "fx/fx_type_table.h"
#include "fx/peel_shape_fx.h"
#include "fx/ripple_shape_fx.h"
#include "fx/shape_fx_factory.h"
#include "fx/sphere_shape_fx.h"
#include "mirq/CBaseFxInf.h"
#include "support/byte_file.h"
#include "support/test_support.h"
#include "support/track_bytes.h"

namespace mirq {
namespace {

using test::Bytes;

TEST(FxTypeTable, KindsDecideWhoTakesAnEffect) {
  const FX_KIND kinds[] = {FX_KIND_NONE,   FX_KIND_SHAPE, FX_KIND_SHAPE,  FX_KIND_FILTER, FX_KIND_SHAPE,
                           FX_KIND_NONE,   FX_KIND_FILTER, FX_KIND_SHAPE, FX_KIND_FILTER};
  for (uint32_t type = 0; type < kFxTypeCount; ++type) {
    ASSERT_NE(FxTypeRow(type), nullptr);
    EXPECT_EQ(FxTypeRow(type)->kind, kinds[type]) << type;
    EXPECT_TRUE(IsFxKind(type, kinds[type]));
  }
  EXPECT_EQ(FxTypeRow(9), nullptr);
  EXPECT_FALSE(IsFxKind(0xFFFFFFFFu, FX_KIND_SHAPE));
  EXPECT_EQ(std::u16string(FxTypeRow(FX_RIPPLE)->name), u"TestFX");
  EXPECT_EQ(FxTypeRow(FX_CHANGE)->resource, 137);
}

TEST(ShapeFxFactory, MakesTheFourShapeEffectsAndTheFontEffect) {
  for (uint32_t type : {FX_RIPPLE, FX_PEEL, FX_SPHERE, FX_CHANGE, FX_FONT}) {
    auto fx = CreateShapeFx(type);
    ASSERT_NE(fx, nullptr) << type;
    EXPECT_EQ(fx->type(), type);
  }
  for (uint32_t type : {0u, 3u, 6u, 8u, 9u}) EXPECT_EQ(CreateShapeFx(type), nullptr) << type;
}

std::vector<uint8_t> Saved(const CBaseFxCore& fx) {
  FileHandle file = test::EmptyFile();
  BinaryWriter out(file.get());
  EXPECT_EQ(SaveFxRecord(fx, out, 1), S_OK);
  return test::Contents(file.get());
}

// Reads a record saved by Saved into into, after its tag.
bool Load(const std::vector<uint8_t>& bytes, CBaseFxCore& into) {
  FileHandle file = test::FileWith(bytes);
  BinaryReader in(file.get());
  int32_t tag = 0;
  FxRecordHead head;
  if (!in.read(tag) || !ReadFxRecordHead(in, head) || head.type != into.type()) return false;
  return ReadFxPayload(into, in, nullptr, head) && in.tell() == static_cast<int64_t>(bytes.size());
}

TEST(FxRecord, RippleLaysOutItsPayloadFieldByField) {
  CRippleShapeFxCore ripple;
  ripple.plane = PLANE_ZX;
  ripple.rippleType = 3;
  ripple.progressControl = 1;
  std::vector<uint8_t> expected = Bytes()
                                      .i32(8)
                                      .u32(0)  // patched below
                                      .u32(FX_RIPPLE)
                                      .i32(PLANE_ZX)
                                      .u32(3)
                                      .i32(1)
                                      .raw(test::StaticRecord(0.5f).data())
                                      .raw(test::StaticRecord(D3DXVECTOR2(0, 0)).data())
                                      .raw(test::StaticRecord(D3DXVECTOR2(2, 2)).data())
                                      .raw(test::StaticRecord(0.0f).data())
                                      .data();
  const uint32_t length = static_cast<uint32_t>(expected.size() - 8);
  std::memcpy(&expected[4], &length, sizeof length);
  EXPECT_EQ(Saved(ripple), expected);
}

TEST(FxRecord, EveryShapeEffectComesBackWithItsSettingsAndTracks) {
  CRippleShapeFxCore ripple;
  ripple.plane = PLANE_YZ;
  ripple.rippleType = 2;
  ripple.Centre().CreatePath();
  ripple.Centre().SetValue(D3DXVECTOR2(1, -2), 40);
  CRippleShapeFxCore rippleBack;
  ASSERT_TRUE(Load(Saved(ripple), rippleBack));
  EXPECT_EQ(rippleBack.plane, PLANE_YZ);
  EXPECT_EQ(rippleBack.rippleType, 2u);
  EXPECT_EQ(rippleBack.Centre().GetKeys(), ripple.Centre().GetKeys());

  CPeelShapeFxCore peel;
  peel.SetPlane(PLANE_ZX);
  peel.peelType = PEEL_TURN;
  peel.startHeight = 2.5f;
  peel.progressControl = 1;
  peel.Radius().SetValue(-0.75f, 0);
  peel.Angle().CreatePath();
  peel.Angle().SetValue(0.5f, 100);
  CPeelShapeFxCore peelBack;
  ASSERT_TRUE(Load(Saved(peel), peelBack));
  EXPECT_EQ(peelBack.plane(), PLANE_ZX);
  EXPECT_FALSE(peelBack.relinkPending());  // the reader relinks the owner itself
  EXPECT_EQ(peelBack.peelType, PEEL_TURN);
  EXPECT_EQ(peelBack.startHeight, 2.5f);
  EXPECT_EQ(peelBack.progressControl, 1);
  EXPECT_EQ(peelBack.Radius().StaticValue(), -0.75f);
  EXPECT_EQ(peelBack.Angle().GetKeys(), peel.Angle().GetKeys());

  CSphereShapeFxCore sphere;
  sphere.progressControl = 0;
  sphere.Progress().SetValue(0.25f, 0);
  CSphereShapeFxCore sphereBack;
  ASSERT_TRUE(Load(Saved(sphere), sphereBack));
  EXPECT_EQ(sphereBack.progressControl, 0);
  EXPECT_EQ(sphereBack.Progress().StaticValue(), 0.25f);

  CChangeShapeFxCore change;
  change.progressControl = 0;
  change.Progress().CreatePath();
  CChangeShapeFxCore changeBack;
  ASSERT_TRUE(Load(Saved(change), changeBack));
  EXPECT_EQ(changeBack.progressControl, 0);
  EXPECT_EQ(changeBack.Progress().State(), PATH_FRAME);
}

TEST(FxRecord, APayloadCutShortOrRunningOnFails) {
  CSphereShapeFxCore sphere;
  const std::vector<uint8_t> whole = Saved(sphere);
  // The record's length claims fewer bytes than the payload needs.
  std::vector<uint8_t> shortened = whole;
  const uint32_t length = static_cast<uint32_t>(whole.size() - 8 - 4);
  std::memcpy(&shortened[4], &length, sizeof length);
  shortened.resize(whole.size() + 4);  // the bytes are there, beyond the record
  CSphereShapeFxCore into;
  EXPECT_FALSE(Load(shortened, into));
  // Cut off anywhere inside.
  for (size_t size = 8; size < whole.size(); ++size) {
    CSphereShapeFxCore cut;
    EXPECT_FALSE(Load({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)}, cut)) << size;
  }
  // A longer record than its payload is read and its rest skipped.
  std::vector<uint8_t> longer = whole;
  longer.insert(longer.end(), {1, 2, 3, 4});
  const uint32_t longerLength = static_cast<uint32_t>(longer.size() - 8);
  std::memcpy(&longer[4], &longerLength, sizeof longerLength);
  EXPECT_TRUE(Load(longer, into));
}

TEST(FxCopy, TakesEverySettingAndGetsItsOwnInterface) {
  CPeelShapeFxCore peel;
  peel.SetPlane(PLANE_YZ);
  peel.startHeight = 1;
  peel.Speed().CreatePath();
  std::unique_ptr<CBaseFxCore> copy = peel.Clone();
  auto& copied = static_cast<CPeelShapeFxCore&>(*copy);
  EXPECT_EQ(copied.plane(), PLANE_YZ);
  EXPECT_TRUE(copied.relinkPending());
  EXPECT_EQ(copied.startHeight, 1.0f);
  EXPECT_EQ(copied.Speed().State(), PATH_FRAME);
  ASSERT_NE(copy->GetFxInf(), nullptr);
  EXPECT_NE(copy->GetFxInf(), peel.GetFxInf());
  EXPECT_EQ(copy->GetFxInf()->GetType(), FX_PEEL);

  CChangeShapeFxCore change;
  change.progressControl = 0;
  std::unique_ptr<CBaseFxCore> changeCopy = change.Clone();
  EXPECT_EQ(static_cast<CChangeShapeFxCore&>(*changeCopy).progressControl, 0);
  EXPECT_EQ(changeCopy->GetFxInf(), nullptr);
  EXPECT_NE(changeCopy->OwnerProgressTrack(), change.OwnerProgressTrack());
}

}  // namespace
}  // namespace mirq
