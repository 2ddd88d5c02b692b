#include <gtest/gtest.h>

#include <string>

#include "scene/light_core.h"
#include "scene/sample_light.h"

namespace mirq {
namespace {

using test::Bytes;
using test::RecordOf;

class LightRecord : public ::testing::Test {
 protected:
  void SetUp() override { sample.Fill(light); }

  // Reads a record that starts after its tag into target.
  static long LoadInto(CLightCore& target, const Bytes& afterTag) {
    FileHandle file = test::FileWith(afterTag.data());
    BinaryReader in(file.get());
    return target.LoadLightRecord(in);
  }

  static Bytes AfterTag(const Bytes& body) {
    return Bytes().u32(static_cast<uint32_t>(body.size())).raw(body.data());
  }

  test::SampleLight sample;
  CLightCore light;
};

TEST_F(LightRecord, IsTagLengthNameTypeAndSixTracks) {
  Bytes body = sample.Body();
  EXPECT_EQ(RecordOf(light), Bytes().i32(7).raw(AfterTag(body).data()).data());
}

TEST_F(LightRecord, ReadsBackIntoAnotherLight) {
  CLightCore loaded;
  loaded.CentralPosition().SetValue({1, 2, 3}, 0);
  ASSERT_EQ(LoadInto(loaded, AfterTag(sample.Body())), 0);
  EXPECT_EQ(RecordOf(loaded), RecordOf(light));
  EXPECT_STREQ(loaded.name(), L"key");
  EXPECT_EQ(loaded.type, LIGHT_SPOT);
  // The record holds no central position; the light keeps its own.
  EXPECT_EQ(loaded.CentralPosition().StaticValue(), D3DXVECTOR3(1, 2, 3));
  // Clamp ranges are the light's, not the file's: an edit after loading is still clamped.
  loaded.brightness.SetValue(500, 100);
  float value = 0;
  loaded.brightness.GetValue(1, value);
  EXPECT_EQ(value, 100.0f);
}

TEST_F(LightRecord, TakesOnlyTheThreeKnownTypes) {
  const struct {
    int32_t stored;
    LIGHT_TYPE expected;
  } cases[] = {{0, LIGHT_DIRECTIONAL}, {2, LIGHT_SPOT}, {9, LIGHT_POINT}, {-1, LIGHT_POINT}, {3, LIGHT_POINT}};
  for (const auto& c : cases) {
    CLightCore target;
    target.type = LIGHT_POINT;
    EXPECT_EQ(LoadInto(target, AfterTag(sample.Body(u"key", c.stored))), 0) << c.stored;
    EXPECT_EQ(target.type, c.expected) << c.stored;
  }
}

TEST_F(LightRecord, NameFillsTheWholeFieldButNoMore) {
  CLightCore target;
  ASSERT_EQ(LoadInto(target, AfterTag(sample.Body(std::u16string(259, u'a')))), 0);
  EXPECT_EQ(std::wstring(target.name()), std::wstring(259, L'a'));
  // Characters outside the basic plane take two stored units but one place in the field.
  std::u16string wide;
  for (int i = 0; i < 259; ++i) wide += u"\U0001F600";
  ASSERT_EQ(LoadInto(target, AfterTag(sample.Body(wide))), 0);
  EXPECT_EQ(std::wstring(target.name()), std::wstring(259, L'\U0001F600'));
  EXPECT_EQ(LoadInto(target, AfterTag(sample.Body(wide + u"\U0001F600"))), E_FAIL);
}

struct BrokenCase {
  const char* name;
  Bytes (*bytes)(const test::SampleLight&);
};

class BrokenLightRecord : public LightRecord, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLightRecord, FailsAndLeavesTheLightAsItWas) {
  CLightCore target;
  target.setName(L"before");
  target.type = LIGHT_POINT;
  target.color.SetValue({1, 2, 3}, 0);
  std::vector<uint8_t> before = RecordOf(target);
  FileHandle file = test::FileWith(GetParam().bytes(sample).data());
  BinaryReader in(file.get());
  EXPECT_EQ(target.LoadLightRecord(in), E_FAIL);
  EXPECT_FALSE(in.ok());
  EXPECT_EQ(RecordOf(target), before);
}

Bytes Truncated(const test::SampleLight& s) {
  Bytes body = s.Body();
  std::vector<uint8_t> cut = body.data();
  cut.pop_back();
  return Bytes().u32(static_cast<uint32_t>(body.size())).raw(cut);
}

Bytes LengthPastTheEnd(const test::SampleLight& s) {
  Bytes body = s.Body();
  return Bytes().u32(static_cast<uint32_t>(body.size()) + 4).raw(body.data());
}

Bytes LengthShorterThanTheTracks(const test::SampleLight& s) {
  Bytes body = s.Body();
  return Bytes().u32(static_cast<uint32_t>(body.size()) - 4).raw(body.data());
}

Bytes LengthLongerThanTheTracks(const test::SampleLight& s) {
  Bytes body = s.Body();
  return Bytes().u32(static_cast<uint32_t>(body.size()) + 4).raw(body.data()).i32(0);
}

Bytes NameLongerThanItsField(const test::SampleLight& s) {
  Bytes body = s.Body(std::u16string(260, u'a'));
  return Bytes().u32(static_cast<uint32_t>(body.size())).raw(body.data());
}

Bytes HugeNameCount(const test::SampleLight&) { return Bytes().u32(8).i32(0x7FFFFFFF).i32(0); }

Bytes TrackRunsPastTheEnd(const test::SampleLight&) {
  Bytes body = Bytes().u16string(u"key").i32(LIGHT_SPOT).u32(0x10000000).i32(1).i32(1000000);
  return Bytes().u32(static_cast<uint32_t>(body.size())).raw(body.data());
}

Bytes Empty(const test::SampleLight&) { return Bytes(); }

INSTANTIATE_TEST_SUITE_P(Records, BrokenLightRecord,
                         ::testing::Values(BrokenCase{"truncated", Truncated},
                                           BrokenCase{"lengthPastTheEnd", LengthPastTheEnd},
                                           BrokenCase{"lengthShorterThanTheTracks", LengthShorterThanTheTracks},
                                           BrokenCase{"lengthLongerThanTheTracks", LengthLongerThanTheTracks},
                                           BrokenCase{"nameLongerThanItsField", NameLongerThanItsField},
                                           BrokenCase{"hugeNameCount", HugeNameCount},
                                           BrokenCase{"trackRunsPastTheEnd", TrackRunsPastTheEnd},
                                           BrokenCase{"empty", Empty}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace mirq
