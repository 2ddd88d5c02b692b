#include "files/records.h"

namespace mirq_tool {

void ReadLightBody(ByteReader& in, Node& node) {
  ReadString(in, node, "name");
  ReadEnum(in, node, "light_type", {"LIGHT_DIRECTIONAL", "LIGHT_POINT", "LIGHT_SPOT"});
  // A light's central position is not stored.
  ReadTrack(in, node, "path", ValueType::Transform);
  ReadTrack(in, node, "colour", ValueType::Colour);
  for (const char* track : {"brightness", "attenuation", "cone_angle", "cone_softness"})
    ReadTrack(in, node, track, ValueType::Float);
}

void ReadLightRecord(ByteReader& in, Node& record) {
  ReadWithLength(in, record, "light record", [&] { ReadLightBody(in, record); });
}

}  // namespace mirq_tool
