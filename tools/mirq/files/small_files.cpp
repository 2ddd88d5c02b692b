// The bodies of path, material, media and font files (a light file's is the light record's).
#include "files/file_bodies.h"
#include "files/records.h"

namespace mirq_tool {

void ReadPathBody(ByteReader& in, Node& body) {
  ReadTrack(in, body, "path", ValueType::Transform);
  ReadTrack(in, body, "central_position", ValueType::Vector3);
}

void ReadMaterialBody(ByteReader& in, Node& body) {
  enum : int32_t { kTexture = 1, kVideo = 2, kAnimation = 3 };
  const int32_t type = in.i32("material type");
  body.addEnum("material_type", type,
               EnumName(type, {"MATERIAL_COLOR", "MATERIAL_TEXTURE", "MATERIAL_VIDEO", "MATERIAL_ANIMATION"}));
  ReadString(in, body, "material_name");
  ReadD3dMaterial(in, body, "current_material");
  if (type == kTexture) {
    ReadString(in, body, "texture_path");
  } else if (type == kAnimation) {
    Node& animation = body.group("animation");
    ReadString(in, animation, "folder_path");
    ReadInt(in, animation, "frame_count");
    ReadInt(in, animation, "animation_reserved_value");
    ReadTrack(in, animation, "animation_progress", ValueType::Float);
  } else if (type == kVideo) {
    ReadInt(in, body, "video_number");
  }
}

void ReadMediaBody(ByteReader& in, Node& body) { ReadString(in, body, "picture_path"); }

void ReadFontBody(ByteReader& in, Node& body) {
  static constexpr TagReader kFontTags[] = {{8, "font_effect", ReadEffectRecord}};
  ReadString(in, body, "text");
  ReadString(in, body, "face");
  body.addInt("oblique", in.u8("oblique"));
  body.addReal("deviation", in.f32("deviation"));
  for (const char* field : {"reserved_1", "reserved_2", "reserved_3"}) ReadInt(in, body, field);
  for (const char* field : {"dev", "ext", "out"}) body.addReal(field, in.f32(field));
  ReadInt(in, body, "font_flag");
  ReadTaggedRecords(in, body.list("records"), kFontTags);
}

}  // namespace mirq_tool
