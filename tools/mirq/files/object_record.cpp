#include "files/records.h"

namespace mirq_tool {
namespace {

enum : int32_t { kTextObject = 0 };

void ReadAlpha(ByteReader& in, Node& record) { ReadTrackInto(in, record, ValueType::Float); }

void ReadAnimation(ByteReader& in, Node& record) {
  ReadInt(in, record, "animation_control");
  ReadTrack(in, record, "animation_track", ValueType::Float);
}

constexpr TagReader kObjectTags[] = {
    {0, "material", ReadMaterialRecord}, {1, "transform", ReadTransformRecord}, {5, "alpha", ReadAlpha},
    {8, "shape_effect", ReadEffectRecord}, {10, "animation", ReadAnimation},
};

void ReadTextBlock(ByteReader& in, Node& record) {
  Node& text = record.group("text_block");
  ReadString(in, text, "text");
  ReadString(in, text, "face_name");
  text.addInt("oblique", in.u8("oblique"));
  ReadInt(in, text, "weight");
  ReadInt(in, text, "reserved_1");
  ReadInt(in, text, "reserved_2");
  text.addReal("deviation", in.f32("deviation"));
  ReadInt(in, text, "reserved_3");
  ReadInt(in, text, "reserved_4");
  ReadInt(in, text, "reserved_5");
  for (const char* field : {"font_dev", "font_ext", "font_out"}) text.addReal(field, in.f32(field));
  ReadInt(in, text, "font_flag");
}

}  // namespace

void ReadObjectRecord(ByteReader& in, Node& record) {
  // The object's kind comes between the tag and the length.
  const int32_t kind = in.i32("object kind");
  record.addEnum("kind", kind, EnumName(kind, {"text object", "mesh or null object"}));
  ReadWithLength(in, record, "object record", [&] {
    ReadString(in, record, "name");
    const int32_t nullFlag = in.i32("null flag");
    record.addInt("null_flag", nullFlag);
    const int32_t embed = in.i32("embed flag");
    record.addInt("embed_flag", embed);
    if (embed != 0) ReadInt(in, record, "media_index");
    if (nullFlag == 0) ReadString(in, record, "source_path");
    ReadInt(in, record, "parent_index");
    ReadInt(in, record, "own_index");
    const int32_t childCount = in.i32("child count");
    record.addInt("child_count", childCount);
    Node& children = record.list("child_indices");
    children.compact = true;
    for (size_t i = 0, n = in.count(childCount, 4, "child count"); i < n; ++i)
      children.addInt("", in.i32("child index"));
    ReadEnum(in, record, "render_face", {"RENDER_BOTH", "RENDER_BACK", "RENDER_FRONT"});
    ReadInt(in, record, "light_state");
    if (kind == kTextObject) ReadTextBlock(in, record);
    ReadTaggedRecords(in, record.list("records"), kObjectTags);
  });
}

}  // namespace mirq_tool
