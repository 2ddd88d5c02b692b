// The text and font of a text object, as object records and font files store them.
#pragma once

#include <array>
#include <cstdint>

#include "io/binary_file.h"
#include "platform/field_text.h"

struct ObjectText {
  mirq::FieldText text;
  mirq::FieldText faceName;
  int32_t oblique = 0;
  int32_t weight = 400;  // 700 bold
  std::array<int32_t, 2> reserved1{};
  float deviation = 0;   // outline deviation of the quality
  std::array<int32_t, 3> reserved2{};
  float fontDev = 0;
  float fontExt = 0;
  float fontOut = 0;
  int32_t fontFlag = 0;

  // Text, face name, the oblique byte and eleven 32-bit values.
  void Write(mirq::BinaryWriter& out) const;
  bool Read(mirq::BinaryReader& in);
};
