#include "import/conversion_wire.h"

#include "import/byte_wire.h"

namespace mirq {
namespace {

// The fewest bytes a part and a picture take, so that counts are checked before allocating.
constexpr size_t kMinimumPartBytes = 4 * sizeof(uint64_t) + sizeof(D3DMATERIAL9);
constexpr size_t kMinimumPictureBytes = 2 * sizeof(uint64_t) + 1 + sizeof(uint64_t);

void PutPart(ByteWriter& out, const ObjectFilePart& part) {
  out.PutText(part.materialName);
  out.Put(part.material);
  out.PutText(part.texture);
  out.PutArray(std::span<const MeshVertex>(part.vertices));
  out.PutArray(std::span<const SkinVertex>(part.skinnedVertices));
}

bool GetPart(ByteReader& in, ObjectFilePart& part) {
  return in.GetText(part.materialName) && in.Get(part.material) && in.GetText(part.texture) &&
         in.GetArray(part.vertices) && in.GetArray(part.skinnedVertices);
}

void PutPicture(ByteWriter& out, const TextureSource& picture) {
  out.PutText(picture.libraryPath);
  out.Put<uint8_t>(picture.embedded);
  out.PutArray(std::span<const uint8_t>(picture.bytes));
  out.PutArray(std::span<const char>(picture.file));
}

bool GetPicture(ByteReader& in, TextureSource& picture) {
  uint8_t embedded = 0;
  std::vector<char> file;
  if (!in.GetText(picture.libraryPath) || !in.Get(embedded) || !in.GetArray(picture.bytes) || !in.GetArray(file))
    return false;
  picture.embedded = embedded != 0;
  picture.file.assign(file.begin(), file.end());
  return true;
}

void PutContent(ByteWriter& out, const ObjectFileContent& content) {
  out.PutText(content.meshName);
  out.Put(content.renderFace);
  out.Put<uint8_t>(content.skinned);
  out.Put<uint32_t>(static_cast<uint32_t>(content.parts.size()));
  for (const ObjectFilePart& part : content.parts) PutPart(out, part);
  out.Put<uint32_t>(static_cast<uint32_t>(content.boneFrames.size()));
  for (const std::vector<BoneKey>& frame : content.boneFrames) out.PutArray(std::span<const BoneKey>(frame));
}

bool GetContent(ByteReader& in, ObjectFileContent& content) {
  uint8_t skinned = 0;
  uint32_t parts = 0, frames = 0;
  if (!in.GetText(content.meshName) || !in.Get(content.renderFace) || !in.Get(skinned) ||
      !in.GetCount(parts, kMinimumPartBytes))
    return false;
  content.skinned = skinned != 0;
  content.parts.resize(parts);
  for (ObjectFilePart& part : content.parts)
    if (!GetPart(in, part)) return false;
  if (!in.GetCount(frames, sizeof(uint64_t))) return false;
  content.boneFrames.resize(frames);
  for (std::vector<BoneKey>& frame : content.boneFrames)
    if (!in.GetArray(frame)) return false;
  return true;
}

// The arrays' bytes and a little for the rest: texts, counts and materials.
size_t RoughEncodedBytes(const ModelConversion& conversion) {
  size_t bytes = 4096;
  if (conversion.content)
    for (const ObjectFilePart& part : conversion.content->parts)
      bytes += part.vertices.size() * sizeof(MeshVertex) + part.skinnedVertices.size() * sizeof(SkinVertex) + 1024;
  if (conversion.content)
    for (const std::vector<BoneKey>& frame : conversion.content->boneFrames)
      bytes += frame.size() * sizeof(BoneKey) + 8;
  for (const TextureSource& picture : conversion.pictures) bytes += picture.bytes.size() + picture.file.size() + 1024;
  return bytes;
}

}  // namespace

std::vector<uint8_t> EncodeConversion(const ModelConversion& conversion) {
  ByteWriter out;
  out.Reserve(RoughEncodedBytes(conversion));
  out.Put<uint8_t>(conversion.read);
  out.Put<uint8_t>(conversion.content.has_value());
  if (conversion.content) PutContent(out, *conversion.content);
  out.Put<uint32_t>(static_cast<uint32_t>(conversion.pictures.size()));
  for (const TextureSource& picture : conversion.pictures) PutPicture(out, picture);
  out.PutText(conversion.failure);
  return std::move(out.bytes());
}

std::optional<ModelConversion> DecodeConversion(std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  ModelConversion conversion;
  uint8_t read = 0, hasContent = 0;
  uint32_t pictures = 0;
  if (!in.Get(read) || !in.Get(hasContent)) return std::nullopt;
  conversion.read = read != 0;
  if (hasContent && !GetContent(in, conversion.content.emplace())) return std::nullopt;
  if (!in.GetCount(pictures, kMinimumPictureBytes)) return std::nullopt;
  conversion.pictures.resize(pictures);
  for (TextureSource& picture : conversion.pictures)
    if (!GetPicture(in, picture)) return std::nullopt;
  if (!in.GetText(conversion.failure) || !in.AtEnd()) return std::nullopt;
  return conversion;
}

}  // namespace mirq
