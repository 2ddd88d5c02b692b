// The mesh body of object files: parts with their material, texture file and vertices, and
// the bone frames of a skinned mesh.
#include "files/records.h"

namespace mirq_tool {
namespace {

constexpr size_t kPlainVertexFloats = 8;   // position, normal, texture coordinate
constexpr size_t kSkinVertexFloats = 17;   // the same, weight count, bone indices, bone weights
constexpr size_t kBoneKeyBytes = 68;       // bone number and a 4 x 4 matrix

std::vector<float> ReadFloatBlock(ByteReader& in, size_t count) {
  std::vector<float> values(count);
  for (float& value : values) value = in.f32("vertex");
  return values;
}

void ReadBoneFrames(ByteReader& in, Node& part) {
  const int32_t frames = in.i32("frame count");
  const int32_t bones = in.i32("bone count");
  part.addInt("frame_count", frames);
  part.addInt("bone_count", bones);
  const size_t boneCount = in.count(bones, kBoneKeyBytes, "bone count");
  // Frames without bones hold nothing to show.
  const size_t frameCount = boneCount == 0 ? 0 : in.count(frames, boneCount * kBoneKeyBytes, "frame count");
  Node& keys = part.list("bone_keys");
  for (size_t f = 0; f < frameCount; ++f) {
    Node& frame = keys.item();
    Node& frameKeys = frame.list("keys");
    for (size_t b = 0; b < boneCount; ++b) {
      Node& key = frameKeys.item();
      key.compact = true;
      ReadInt(in, key, "bone");
      key.addFloats("matrix", ReadFloatBlock(in, 16), 4);
    }
  }
}

}  // namespace

void ReadMeshRecord(ByteReader& in, Node& record) {
  ReadWithLength(in, record, "mesh body", [&] {
    const int32_t skinned = in.i32("skinned");
    record.addInt("skinned", skinned);
    ReadString(in, record, "mesh_name");
    const int32_t partCount = in.i32("part count");
    record.addInt("part_count", partCount);
    const size_t vertexFloats = skinned != 0 ? kSkinVertexFloats : kPlainVertexFloats;
    record.addText("vertex_layout", skinned != 0 ? "position xyz, normal xyz, uv, weight count, bone indices 4, bone weights 4"
                                                 : "position xyz, normal xyz, uv");
    Node& parts = record.list("parts");
    // Each part holds at least its strings' counts, the material and the vertex count.
    for (size_t i = 0, n = in.count(partCount, 4 + 68 + 4 + 4, "part count"); i < n; ++i) {
      Node& part = parts.item();
      ReadString(in, part, "material_name");
      ReadD3dMaterial(in, part, "material");
      ReadString(in, part, "texture_file");
      const int32_t vertexCount = in.i32("vertex count");
      part.addInt("vertex_count", vertexCount);
      const size_t vertices = in.count(vertexCount, vertexFloats * 4, "vertex count");
      part.addFloats("vertices", ReadFloatBlock(in, vertices * vertexFloats), vertexFloats);
      if (skinned != 0) ReadBoneFrames(in, part);
    }
  });
}

}  // namespace mirq_tool
