// A light with a distinct value in every stored field, and the bytes of its record body built
// independently of the engine's writer.
#pragma once

#include <gtest/gtest.h>

#include "scene/light_core.h"
#include "support/byte_file.h"
#include "support/track_bytes.h"

namespace mirq::test {

inline _TransformDataParams PathKey(float x, float turn) {
  _TransformDataParams t;
  t.position = {x, 2, -1};
  t.rotation = {0, turn, 0};
  return t;
}

struct SampleLight {
  Bytes path = KeyedRecord<_TransformDataParams>({{0, PathKey(0, 0)}, {100, PathKey(4, 1.5f)}});
  Bytes color = StaticRecord(_ColorDataParams{10, 20, 30});
  Bytes brightness = KeyedRecord<float>({{0, 0.0f}, {100, 80.0f}});
  Bytes attenuation = StaticRecord(25.0f);
  Bytes coneAngle = StaticRecord(30.0f);
  Bytes coneSoft = StaticRecord(7.0f);

  // Name, type and the six tracks: the light file's body and the record's content.
  Bytes Body(const std::u16string& name = u"key", int32_t type = LIGHT_SPOT) const {
    return Bytes()
        .u16string(name)
        .i32(type)
        .raw(path.data())
        .raw(color.data())
        .raw(brightness.data())
        .raw(attenuation.data())
        .raw(coneAngle.data())
        .raw(coneSoft.data());
  }

  void Fill(CLightCore& light) const {
    light.setName(L"key");
    light.type = LIGHT_SPOT;
    ASSERT_TRUE(Load(light.Path(), path.data()));
    ASSERT_TRUE(Load(light.color, color.data()));
    ASSERT_TRUE(Load(light.brightness, brightness.data()));
    ASSERT_TRUE(Load(light.attenuation, attenuation.data()));
    ASSERT_TRUE(Load(light.coneAngle, coneAngle.data()));
    ASSERT_TRUE(Load(light.coneSoftness, coneSoft.data()));
  }
};

// Everything a light stores, as its record writer puts it.
inline std::vector<uint8_t> RecordOf(const CLightCore& light) {
  FileHandle file = EmptyFile();
  BinaryWriter out(file.get());
  EXPECT_EQ(light.SaveLightRecord(out), 0);
  return Contents(file.get());
}

}  // namespace mirq::test
