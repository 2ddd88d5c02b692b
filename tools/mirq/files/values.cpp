// Track values, tracks and the small fields every record uses.
#include "files/records.h"

namespace mirq_tool {
namespace {

void ReadFloats(ByteReader& in, Node& group, std::initializer_list<const char*> fields) {
  for (const char* field : fields) group.addReal(field, in.f32(field));
}

size_t ValueSize(ValueType type) {
  switch (type) {
    case ValueType::Float: return 4;
    case ValueType::Vector2: return 8;
    case ValueType::Vector3: return 12;
    case ValueType::Colour: return 12;
    case ValueType::CutOut: return 16;
    case ValueType::Transform: return 40;
  }
  return 0;
}

}  // namespace

void ReadValue(ByteReader& in, Node& parent, const std::string& name, ValueType type) {
  switch (type) {
    case ValueType::Float: parent.addReal(name, in.f32("track value")); return;
    case ValueType::Vector2: ReadFloats(in, parent.group(name, true), {"x", "y"}); return;
    case ValueType::Vector3: ReadFloats(in, parent.group(name, true), {"x", "y", "z"}); return;
    case ValueType::Colour: {
      Node& colour = parent.group(name, true);
      for (const char* channel : {"red", "green", "blue"}) colour.addInt(channel, in.u32(channel));
      return;
    }
    case ValueType::CutOut: ReadFloats(in, parent.group(name, true), {"top", "bottom", "left", "right"}); return;
    case ValueType::Transform: {
      Node& transform = parent.group(name, true);
      for (const char* part : {"position", "rotation", "scale"}) ReadFloats(in, transform.group(part, true), {"x", "y", "z"});
      transform.addInt("reserved", in.u32("reserved"));
      return;
    }
  }
}

void ReadTrackInto(ByteReader& in, Node& track, ValueType type) {
  ReadWithLength(in, track, "track record", [&] {
    const int32_t state = in.i32("track state");
    track.addEnum("state", state, EnumName(state, {"PATH_NONE", "PATH_FRAME"}));
    if (state == 0) {
      ReadValue(in, track, "value", type);
    } else if (state == 1) {
      const int32_t count = in.i32("key count");
      track.addInt("count", count);
      Node& keys = track.list("keys");
      // The engine loads no keys for a count of zero or less.
      const size_t n = count > 0 ? in.count(count, 4 + ValueSize(type), "key count") : 0;
      for (size_t i = 0; i < n; ++i) {
        Node& key = keys.item();
        key.compact = true;
        key.addInt("frame", in.i32("key frame"));
        ReadValue(in, key, "value", type);
      }
    }
  });
}

void ReadTrack(ByteReader& in, Node& parent, const std::string& name, ValueType type) {
  ReadTrackInto(in, parent.group(name), type);
}

void ReadD3dMaterial(ByteReader& in, Node& parent, const std::string& name) {
  Node& material = parent.group(name);
  for (const char* colour : {"diffuse", "ambient", "specular", "emissive"})
    ReadFloats(in, material.group(colour, true), {"r", "g", "b", "a"});
  material.addReal("power", in.f32("power"));
}

void ReadString(ByteReader& in, Node& parent, const std::string& name) { parent.addText(name, in.utf16(name.c_str())); }

void ReadInt(ByteReader& in, Node& parent, const std::string& name) { parent.addInt(name, in.i32(name.c_str())); }

const char* EnumName(int64_t value, std::initializer_list<const char*> names) {
  if (value < 0 || static_cast<size_t>(value) >= names.size()) return nullptr;
  return names.begin()[value];
}

void ReadEnum(ByteReader& in, Node& parent, const std::string& name, std::initializer_list<const char*> names) {
  const int32_t value = in.i32(name.c_str());
  parent.addEnum(name, value, EnumName(value, names));
}

void ReadTaggedRecords(ByteReader& in, Node& list, std::span<const TagReader> tags) {
  while (in.remaining() != 0) {
    const uint32_t tag = in.u32("record tag");
    Node& record = list.item();
    const TagReader* known = nullptr;
    for (const TagReader& candidate : tags)
      if (candidate.tag == tag) known = &candidate;
    record.addText("record", known ? known->name : "unknown");
    record.addInt("tag", tag);
    if (known) {
      known->read(in, record);
    } else {
      const uint32_t length = in.u32("record length");
      record.addInt("length", length);
      in.skip(length, "unknown record");
    }
  }
}

}  // namespace mirq_tool
