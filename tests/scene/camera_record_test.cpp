#include <gtest/gtest.h>

#include <string>

#include "scene/camera_core.h"
#include "support/track_bytes.h"

namespace mirq {
namespace {

using test::Bytes;
using test::KeyedRecord;
using test::StaticRecord;

_TransformDataParams At(float z) {
  _TransformDataParams t;
  t.position = {0, 1, z};
  return t;
}

std::vector<uint8_t> RecordOf(const CCameraCore& camera) {
  FileHandle file = test::EmptyFile();
  BinaryWriter out(file.get());
  EXPECT_EQ(camera.SaveCameraRecord(out), 0);
  return test::Contents(file.get());
}

Bytes Sized(const Bytes& body) { return Bytes().u32(static_cast<uint32_t>(body.size())).raw(body.data()); }

// A camera with a value of its own in every track, and its sub-records built byte by byte.
class CameraRecord : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(test::Load(camera.viewArea, viewArea.data()));
    ASSERT_TRUE(test::Load(camera.cameraLight, light.data()));
    ASSERT_TRUE(test::Load(camera.Path(), path.data()));
    ASSERT_TRUE(test::Load(camera.CentralPosition(), centre.data()));
  }

  Bytes ViewAreaPart() const { return Bytes().i32(11).raw(viewArea.data()); }
  Bytes LightPart() const { return Bytes().i32(12).raw(light.data()); }
  Bytes TransformPart() const { return Bytes().i32(1).raw(Sized(Bytes().raw(path.data()).raw(centre.data())).data()); }
  Bytes Content() const { return Bytes().raw(ViewAreaPart().data()).raw(LightPart().data()).raw(TransformPart().data()); }

  static long LoadInto(CCameraCore& target, const Bytes& afterTag) {
    FileHandle file = test::FileWith(afterTag.data());
    BinaryReader in(file.get());
    return target.LoadCameraRecord(in);
  }

  Bytes viewArea = KeyedRecord<float>({{0, 0.5f}, {100, 1.0f}});
  Bytes light = StaticRecord(_ColorDataParams{1, 2, 3});
  Bytes path = KeyedRecord<_TransformDataParams>({{0, At(-5)}, {100, At(5)}});
  Bytes centre = StaticRecord(D3DXVECTOR3(0, 0, 0));
  CCameraCore camera{nullptr};
};

TEST_F(CameraRecord, IsViewAreaCameraLightAndTransform) {
  EXPECT_EQ(RecordOf(camera), Bytes().i32(2).raw(Sized(Content()).data()).data());
}

TEST_F(CameraRecord, ReadsBackInAnyOrderAndSkipsUnknownParts) {
  const Bytes records[] = {
      Sized(Content()),
      Sized(Bytes().raw(TransformPart().data()).raw(LightPart().data()).raw(ViewAreaPart().data())),
      Sized(Bytes().i32(99).u32(3).raw({7, 7, 7}).raw(Content().data()).i32(40).u32(0)),
  };
  for (const Bytes& record : records) {
    CCameraCore loaded(nullptr);
    ASSERT_EQ(LoadInto(loaded, record), 0);
    EXPECT_EQ(RecordOf(loaded), RecordOf(camera));
  }
}

TEST_F(CameraRecord, MissingPartsKeepTheCamerasOwn) {
  CCameraCore loaded(nullptr);
  std::vector<uint8_t> defaults = RecordOf(loaded);
  ASSERT_EQ(LoadInto(loaded, Sized(Bytes())), 0);
  EXPECT_EQ(RecordOf(loaded), defaults);
  ASSERT_EQ(LoadInto(loaded, Sized(LightPart())), 0);
  _ColorDataParams color;
  loaded.cameraLight.GetValue(0, color);
  EXPECT_EQ(color.blue, 3u);
  float area = 0;
  loaded.viewArea.GetValue(0, area);
  EXPECT_EQ(area, D3DX_PI / 4);
}

struct BrokenCase {
  const char* name;
  Bytes (*bytes)(const CameraRecord&);
};

class BrokenCameraRecord : public CameraRecord, public ::testing::WithParamInterface<BrokenCase> {
 public:
  static Bytes Truncated(const CameraRecord& r) {
    std::vector<uint8_t> cut = Sized(r.Content()).data();
    cut.pop_back();
    return Bytes().raw(cut);
  }
  static Bytes LengthPastTheEnd(const CameraRecord& r) {
    Bytes content = r.Content();
    return Bytes().u32(static_cast<uint32_t>(content.size()) + 8).raw(content.data());
  }
  static Bytes PartCrossesTheLength(const CameraRecord& r) {
    Bytes content = r.Content();
    return Bytes().u32(static_cast<uint32_t>(content.size()) - 4).raw(content.data()).i32(0);
  }
  static Bytes UnknownLengthPastTheEnd(const CameraRecord& r) {
    return Sized(Bytes().raw(r.Content().data()).i32(99).u32(0x7FFFFFF0));
  }
  static Bytes StrayBytesAfterTheParts(const CameraRecord& r) {
    return Sized(Bytes().raw(r.Content().data()).raw({1, 2}));
  }
  static Bytes BrokenViewArea(const CameraRecord& r) {
    return Sized(Bytes().i32(11).raw(test::Record(Bytes().i32(5).f32(1)).data()).raw(r.LightPart().data()));
  }
  static Bytes HugeKeyCount(const CameraRecord& r) {
    return Sized(Bytes().raw(r.ViewAreaPart().data()).i32(12).raw(test::Record(Bytes().i32(1).i32(0x7FFFFFFF)).data()));
  }
  static Bytes BrokenTransform(const CameraRecord& r) {
    return Sized(Bytes().raw(r.LightPart().data()).i32(1).raw(Sized(Bytes().raw(r.path.data())).data()));
  }
};

TEST_P(BrokenCameraRecord, FailsAndLeavesTheCameraAsItWas) {
  CCameraCore target(nullptr);
  target.CreatePathFrame(30);
  target.cameraLight.SetValue({9, 9, 9}, 0);
  std::vector<uint8_t> before = RecordOf(target);
  FileHandle file = test::FileWith(GetParam().bytes(*this).data());
  BinaryReader in(file.get());
  EXPECT_EQ(target.LoadCameraRecord(in), E_FAIL);
  EXPECT_FALSE(in.ok());
  EXPECT_EQ(RecordOf(target), before);
}

INSTANTIATE_TEST_SUITE_P(
    Records, BrokenCameraRecord,
    ::testing::Values(BrokenCase{"truncated", BrokenCameraRecord::Truncated},
                      BrokenCase{"lengthPastTheEnd", BrokenCameraRecord::LengthPastTheEnd},
                      BrokenCase{"partCrossesTheLength", BrokenCameraRecord::PartCrossesTheLength},
                      BrokenCase{"unknownLengthPastTheEnd", BrokenCameraRecord::UnknownLengthPastTheEnd},
                      BrokenCase{"strayBytesAfterTheParts", BrokenCameraRecord::StrayBytesAfterTheParts},
                      BrokenCase{"brokenViewArea", BrokenCameraRecord::BrokenViewArea},
                      BrokenCase{"hugeKeyCount", BrokenCameraRecord::HugeKeyCount},
                      BrokenCase{"brokenTransform", BrokenCameraRecord::BrokenTransform},
                      BrokenCase{"empty", [](const CameraRecord&) { return Bytes(); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace mirq
