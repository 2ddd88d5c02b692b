// The parsers of the records inside library files, and what they share. Each reads one record
// kind into a document node; the tagged-record loops call them by tag.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "files/byte_reader.h"
#include "files/document.h"

namespace mirq_tool {

// The value types of tracks.
enum class ValueType { Float, Vector2, Vector3, Colour, CutOut, Transform };

void ReadValue(ByteReader& in, Node& parent, const std::string& name, ValueType type);
// A track record: length, state, then the static value or the keys.
void ReadTrack(ByteReader& in, Node& parent, const std::string& name, ValueType type);
void ReadTrackInto(ByteReader& in, Node& track, ValueType type);
// A D3D material: diffuse, ambient, specular and emissive colours, then the power.
void ReadD3dMaterial(ByteReader& in, Node& parent, const std::string& name);
void ReadString(ByteReader& in, Node& parent, const std::string& name);
void ReadInt(ByteReader& in, Node& parent, const std::string& name);
// The data model's name for value, or null when value has none.
const char* EnumName(int64_t value, std::initializer_list<const char*> names);
void ReadEnum(ByteReader& in, Node& parent, const std::string& name, std::initializer_list<const char*> names);

// Reads the 32-bit length of a record into "length", then its body confined to that length;
// bytes the body leaves are shown as "unparsed_bytes" and skipped.
template <typename Body>
void ReadWithLength(ByteReader& in, Node& record, const char* what, Body body) {
  const uint32_t length = in.u32("record length");
  record.addInt("length", length);
  ByteReader::Bounded bound(in, length, what);
  body();
  if (in.remaining() != 0) {
    record.addInt("unparsed_bytes", static_cast<int64_t>(in.remaining()));
    in.skip(in.remaining(), what);
  }
}

// One tag a record loop knows. The record node already holds "record" (the name) and "tag".
struct TagReader {
  uint32_t tag;
  const char* name;
  void (*read)(ByteReader& in, Node& record);
};

// Reads tagged records up to the reader's limit into list. An unknown tag is shown with its
// length and skipped by it.
void ReadTaggedRecords(ByteReader& in, Node& list, std::span<const TagReader> tags);

void ReadTransformRecord(ByteReader& in, Node& record);  // tag 1
void ReadMaterialRecord(ByteReader& in, Node& record);   // tag 0
void ReadCameraRecord(ByteReader& in, Node& record);     // tag 2
void ReadObjectRecord(ByteReader& in, Node& record);     // tag 3
void ReadMeshRecord(ByteReader& in, Node& record);       // tag 4 of object files
void ReadLightRecord(ByteReader& in, Node& record);      // tag 7
void ReadEffectRecord(ByteReader& in, Node& record);     // tags 8 and 9: shape, font and filter effects

// The fields a light record and a light file share, from the name to the cone softness.
void ReadLightBody(ByteReader& in, Node& node);

}  // namespace mirq_tool
