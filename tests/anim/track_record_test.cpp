#include <gtest/gtest.h>

#include <cstring>

#include "anim/frame_core.h"
#include "support/track_bytes.h"

namespace mirq {
namespace {

using test::Bytes;
using test::KeyedRecord;
using test::Load;
using test::Saved;
using test::StaticRecord;

// Three distinct sample values per type, with every field different.
template <typename T>
T Sample(int i);
template <>
float Sample(int i) { return 1.5f + static_cast<float>(i); }
template <>
D3DXVECTOR2 Sample(int i) { return {1.25f * static_cast<float>(i + 1), -2.0f - static_cast<float>(i)}; }
template <>
D3DXVECTOR3 Sample(int i) { return {0.5f + static_cast<float>(i), -1.0f, 3.0f * static_cast<float>(i)}; }
template <>
_ColorDataParams Sample(int i) { return {10u + static_cast<uint32_t>(i), 200u, 0xFFFFFFFFu - static_cast<uint32_t>(i)}; }
template <>
_CutOutDataParams Sample(int i) { return {1.0f + static_cast<float>(i), 2.0f, 3.0f, 4.5f - static_cast<float>(i)}; }
template <>
_TransformDataParams Sample(int i) {
  _TransformDataParams t;
  t.position = {static_cast<float>(i), 2, 3};
  t.rotation = {0.25f, -0.5f, static_cast<float>(i) / 4.0f};
  t.scale = {1, 2.5f, 4};
  return t;
}

template <typename T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T>
class TrackRecord : public ::testing::Test {};

using ValueTypes =
    ::testing::Types<float, D3DXVECTOR2, D3DXVECTOR3, _ColorDataParams, _CutOutDataParams, _TransformDataParams>;
TYPED_TEST_SUITE(TrackRecord, ValueTypes);

TYPED_TEST(TrackRecord, StaticTrackIsLengthStateAndValue) {
  CFrameCore<TypeParam> track(Sample<TypeParam>(0));
  std::vector<uint8_t> bytes = Saved(track);
  EXPECT_EQ(bytes, StaticRecord(Sample<TypeParam>(0)).data());
  EXPECT_EQ(bytes.size(), 8 + sizeof(TypeParam));
}

TYPED_TEST(TrackRecord, KeyedTrackIsCountThenAscendingKeys) {
  CFrameCore<TypeParam> track(Sample<TypeParam>(0));
  ASSERT_EQ(track.CreatePath(), 0);
  ASSERT_EQ(track.SetValue(Sample<TypeParam>(2), 100), 0);
  ASSERT_EQ(track.SetValue(Sample<TypeParam>(1), 30), 0);
  EXPECT_EQ(Saved(track),
            KeyedRecord<TypeParam>({{0, Sample<TypeParam>(0)}, {30, Sample<TypeParam>(1)}, {100, Sample<TypeParam>(2)}})
                .data());
}

TYPED_TEST(TrackRecord, LoadReadsEveryKeyAndLeavesTheReaderAfterTheRecord) {
  Bytes file = KeyedRecord<TypeParam>({{100, Sample<TypeParam>(2)}, {0, Sample<TypeParam>(0)}, {40, Sample<TypeParam>(1)}});
  file.i32(0x5A5A);
  CFrameCore<TypeParam> track;
  FileHandle handle = test::FileWith(file.data());
  BinaryReader in(handle.get());
  ASSERT_EQ(track.LoadTrack(in), 0);
  int32_t after = 0;
  EXPECT_TRUE(in.read(after));
  EXPECT_EQ(after, 0x5A5A);
  EXPECT_EQ(track.State(), PATH_FRAME);
  ASSERT_EQ(track.GetKeys().size(), 3u);
  EXPECT_TRUE(SameBytes(track.GetKeys().at(40), Sample<TypeParam>(1)));
  EXPECT_TRUE(SameBytes(track.GetKeys().at(100), Sample<TypeParam>(2)));
}

TYPED_TEST(TrackRecord, StaticRecordMakesAKeyedTrackStatic) {
  CFrameCore<TypeParam> track(Sample<TypeParam>(0));
  ASSERT_EQ(track.CreatePath(), 0);
  ASSERT_TRUE(Load(track, StaticRecord(Sample<TypeParam>(2)).data()));
  EXPECT_EQ(track.State(), PATH_NONE);
  EXPECT_TRUE(track.GetKeys().empty());
  EXPECT_TRUE(SameBytes(track.StaticValue(), Sample<TypeParam>(2)));
}

// Every cut of a valid record, from an empty file to one byte short, fails and keeps the track.
TYPED_TEST(TrackRecord, TruncatedRecordsFailAndKeepTheTrack) {
  std::vector<uint8_t> whole =
      KeyedRecord<TypeParam>({{0, Sample<TypeParam>(1)}, {100, Sample<TypeParam>(2)}}).data();
  for (size_t size = 0; size < whole.size(); ++size) {
    CFrameCore<TypeParam> track(Sample<TypeParam>(0));
    ASSERT_EQ(track.CreatePath(), 0);
    ASSERT_EQ(track.CreateFrame(50), 0);
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_FALSE(Load(track, cut)) << "cut at " << size;
    EXPECT_EQ(track.State(), PATH_FRAME);
    EXPECT_EQ(track.GetKeys().size(), 3u);
  }
}

TEST(TrackRecordSize, StaticFloatIsTwelveBytesAndStaticCutOutTwentyFour) {
  std::vector<uint8_t> scalar = Saved(CFrameCore<float>(2.0f));
  EXPECT_EQ(scalar, Bytes().u32(8).i32(0).f32(2.0f).data());
  std::vector<uint8_t> cut = Saved(CFrameCore<_CutOutDataParams>());
  EXPECT_EQ(cut.size(), 24u);
  EXPECT_EQ(cut[0], 20);
}

TEST(TrackRecordLoad, ARepeatedFrameKeepsItsFirstValue) {
  CFrameCore<float> track;
  ASSERT_TRUE(Load(track, KeyedRecord<float>({{0, 1.0f}, {100, 2.0f}, {0, 3.0f}}).data()));
  ASSERT_EQ(track.GetKeys().size(), 2u);
  EXPECT_EQ(track.GetKeys().at(0), 1.0f);
}

TEST(TrackRecordLoad, ACountOfZeroOrLessGivesAKeyedTrackWithoutKeys) {
  for (int32_t count : {0, -5}) {
    CFrameCore<float> track(4.0f);
    ASSERT_TRUE(Load(track, test::Record(Bytes().i32(1).i32(count)).data()));
    EXPECT_EQ(track.State(), PATH_FRAME);
    EXPECT_TRUE(track.GetKeys().empty());
    float out = -1.0f;
    EXPECT_EQ(track.GetValue(0.5f, out), E_FAIL);
  }
}

struct CorruptCase {
  const char* name;
  Bytes bytes;
};

class CorruptTrackRecord : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptTrackRecord, FailsTheReaderAndKeepsTheTrack) {
  CFrameCore<float> track(6.0f);
  FileHandle file = test::FileWith(GetParam().bytes.data());
  BinaryReader in(file.get());
  EXPECT_EQ(track.LoadTrack(in), E_FAIL);
  EXPECT_FALSE(in.ok());
  EXPECT_EQ(track.State(), PATH_NONE);
  EXPECT_EQ(track.StaticValue(), 6.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Records, CorruptTrackRecord,
    ::testing::Values(
        // More keys than the file holds: refused before any key is made.
        CorruptCase{"hugeCount", test::Record(Bytes().i32(1).i32(0x7FFFFFFF).i32(0).f32(1))},
        CorruptCase{"countBeyondLength", Bytes().u32(16).i32(1).i32(2).i32(0).f32(1).i32(100).f32(2)},
        CorruptCase{"lengthBeyondFile", Bytes().u32(1000).i32(0).f32(1)},
        CorruptCase{"lengthShorterThanContent", Bytes().u32(4).i32(0).f32(1)},
        CorruptCase{"lengthLongerThanContent", Bytes().u32(12).i32(0).f32(1).i32(0)},
        CorruptCase{"unknownState", test::Record(Bytes().i32(2).f32(1))},
        CorruptCase{"negativeState", test::Record(Bytes().i32(-1).f32(1))}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TrackRecordSave, APatchedRecordLeavesTheWriterAtItsEnd) {
  FileHandle file = test::EmptyFile();
  BinaryWriter out(file.get());
  out.write(int32_t{-1});
  CFrameCore<float> track(1.0f);
  ASSERT_EQ(track.CreatePath(), 0);
  ASSERT_EQ(track.SaveTrack(out), 0);
  out.write(int32_t{-2});
  EXPECT_EQ(test::Contents(file.get()),
            Bytes().i32(-1).raw(KeyedRecord<float>({{0, 1.0f}, {100, 1.0f}}).data()).i32(-2).data());
}

}  // namespace
}  // namespace mirq
