#include "files/records.h"

namespace mirq_tool {
namespace {

enum : int32_t { kMaterialTexture = 1, kMaterialVideo = 2, kMaterialAnimation = 3 };
enum : int32_t { kTexPicture = 0 };

void ReadCutOut(ByteReader& in, Node& record) { ReadTrackInto(in, record, ValueType::CutOut); }

void ReadRenderFace(ByteReader& in, Node& record) {
  ReadEnum(in, record, "render_face", {"RENDER_BOTH", "RENDER_BACK", "RENDER_FRONT"});
}

void ReadColours(ByteReader& in, Node& record) {
  for (const char* track : {"base_colour", "emissive_colour", "specular_colour"})
    ReadTrack(in, record, track, ValueType::Colour);
  ReadTrack(in, record, "alpha", ValueType::Float);
  ReadTrack(in, record, "power", ValueType::Float);
}

constexpr TagReader kMaterialTags[] = {
    {1, "transform", ReadTransformRecord}, {6, "cut_out", ReadCutOut},  {9, "filter", ReadEffectRecord},
    {13, "colours", ReadColours},          {16, "render_face", ReadRenderFace},
};

}  // namespace

void ReadMaterialRecord(ByteReader& in, Node& record) {
  ReadWithLength(in, record, "material record", [&] {
    const int32_t embed = in.i32("embed flag");
    record.addInt("embed_flag", embed);
    if (embed != 0) ReadInt(in, record, "media_index");
    const int32_t type = in.i32("material type");
    record.addEnum("material_type", type,
                   EnumName(type, {"MATERIAL_COLOR", "MATERIAL_TEXTURE", "MATERIAL_VIDEO", "MATERIAL_ANIMATION"}));
    ReadString(in, record, "material_name");
    ReadString(in, record, "texture_name");
    const uint8_t materialFlag = in.u8("material flag");
    record.addInt("material_flag", materialFlag);
    if (materialFlag != 0) ReadD3dMaterial(in, record, "current_material");
    if (type == kMaterialTexture) {
      Node& texture = record.group("texture");
      const int32_t textureType = in.i32("texture type");
      texture.addEnum("texture_type", textureType, EnumName(textureType, {"TEX_PICTURE", "TEX_VIDEO", "TEX_ANIMATION"}));
      if (textureType == kTexPicture) {
        ReadString(in, texture, "texture_name");
        const uint8_t pathFlag = in.u8("texture-path flag");
        texture.addInt("texture_path_flag", pathFlag);
        if (pathFlag != 0) ReadString(in, texture, "texture_path");
      }
    } else if (type == kMaterialAnimation) {
      Node& animation = record.group("animation");
      ReadString(in, animation, "folder_path");
      ReadInt(in, animation, "frame_count");
      ReadInt(in, animation, "animation_reserved_value");
      ReadTrack(in, animation, "animation_progress", ValueType::Float);
    } else if (type == kMaterialVideo) {
      ReadInt(in, record, "video_number");
    }
    ReadTaggedRecords(in, record.list("records"), kMaterialTags);
  });
}

}  // namespace mirq_tool
