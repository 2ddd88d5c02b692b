#include "scene/object_text.h"

#include "io/object_file.h"

void ObjectText::Write(mirq::BinaryWriter& out) const {
  out.writeUtf16(text.view());
  out.writeUtf16(faceName.view());
  out.write(static_cast<uint8_t>(oblique & 0xFF));
  out.write(weight);
  out.write(reserved1);
  out.write(deviation);
  out.write(reserved2);
  out.write(fontDev);
  out.write(fontExt);
  out.write(fontOut);
  out.write(fontFlag);
}

bool ObjectText::Read(mirq::BinaryReader& in) {
  ObjectText read;
  uint8_t obliqueByte = 0;
  if (!mirq::ReadNameField(in, read.text) || !mirq::ReadNameField(in, read.faceName) || !in.read(obliqueByte) ||
      !in.read(read.weight) || !in.read(read.reserved1) || !in.read(read.deviation) || !in.read(read.reserved2) ||
      !in.read(read.fontDev) || !in.read(read.fontExt) || !in.read(read.fontOut) || !in.read(read.fontFlag))
    return false;
  read.oblique = obliqueByte;
  *this = read;
  return true;
}
