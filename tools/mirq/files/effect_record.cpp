// Shape, font and filter effect records: the type, then the payload of that type. The payload
// is read by the type whatever the tag, so a record the engine would skip still shows.
#include "files/records.h"

namespace mirq_tool {
namespace {

enum : uint32_t { kRipple = 1, kPeel = 2, kSphere = 4, kFont = 5, kGreyShade = 6, kChange = 7, kGreyTransit = 8 };

constexpr std::initializer_list<const char*> kPlanes = {"PLANE_XY", "PLANE_YZ", "PLANE_ZX"};

void ReadProgress(ByteReader& in, Node& record) {
  ReadInt(in, record, "progress_control");
  ReadTrack(in, record, "progress", ValueType::Float);
}

void ReadRipple(ByteReader& in, Node& record) {
  ReadEnum(in, record, "plane", kPlanes);
  record.addInt("ripple_type", in.u32("ripple type"));
  ReadInt(in, record, "progress_control");
  ReadTrack(in, record, "height", ValueType::Float);
  ReadTrack(in, record, "centre", ValueType::Vector2);
  ReadTrack(in, record, "frequency", ValueType::Vector2);
  ReadTrack(in, record, "progress", ValueType::Float);
}

void ReadPeel(ByteReader& in, Node& record) {
  ReadEnum(in, record, "plane", kPlanes);
  ReadEnum(in, record, "peel_type", {"PEEL_ROLL", "PEEL_TURN"});
  record.addReal("start_height", in.f32("start height"));
  ReadInt(in, record, "progress_control");
  for (const char* track : {"speed", "radius", "angle", "progress"}) ReadTrack(in, record, track, ValueType::Float);
}

void ReadFont(ByteReader& in, Node& record) {
  for (const char* track : {"dev", "ext", "out"}) ReadTrack(in, record, track, ValueType::Float);
}

void ReadGreyTransit(ByteReader& in, Node& record) {
  const int32_t embed = in.i32("embed flag");
  record.addInt("embed_flag", embed);
  if (embed != 0) ReadInt(in, record, "embed_position");
  ReadInt(in, record, "progress_control");
  for (const char* track : {"progress", "gentle", "edge"}) ReadTrack(in, record, track, ValueType::Float);
  ReadTrack(in, record, "edge_colour", ValueType::Colour);
  for (const char* track : {"centre_x", "centre_y", "angle", "ratio_x", "ratio_y"})
    ReadTrack(in, record, track, ValueType::Float);
  ReadString(in, record, "transition_path");
}

}  // namespace

void ReadEffectRecord(ByteReader& in, Node& record) {
  ReadWithLength(in, record, "effect record", [&] {
    const uint32_t type = in.u32("effect type");
    record.addEnum("type", type,
                   EnumName(type, {"FX_NONE", "FX_RIPPLE", "FX_PEEL", "FX_EDGE_WIPE", "FX_SPHERE", "FX_FONT",
                                   "FX_GREY_SHADE", "FX_CHANGE", "FX_GREY_TRANSIT"}));
    switch (type) {
      case kRipple: ReadRipple(in, record); break;
      case kPeel: ReadPeel(in, record); break;
      case kSphere:
      case kGreyShade:
      case kChange: ReadProgress(in, record); break;
      case kFont: ReadFont(in, record); break;
      case kGreyTransit: ReadGreyTransit(in, record); break;
      default: break;  // no payload layout: the rest shows as unparsed bytes
    }
  });
}

}  // namespace mirq_tool
