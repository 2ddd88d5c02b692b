#include "files/file_bodies.h"
#include "files/records.h"

namespace mirq_tool {
namespace {

constexpr TagReader kObjectFileTags[] = {
    {0, "material", ReadMaterialRecord},
    {1, "transform", ReadTransformRecord},
    {4, "mesh", ReadMeshRecord},
    {8, "shape_effect", ReadEffectRecord},
};

}  // namespace

void ReadObjectBody(ByteReader& in, Node& body) {
  ReadEnum(in, body, "render_face", {"RENDER_BOTH", "RENDER_BACK", "RENDER_FRONT"});
  ReadInt(in, body, "material_count");
  ReadTaggedRecords(in, body.list("records"), kObjectFileTags);
}

}  // namespace mirq_tool
