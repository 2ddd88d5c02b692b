// Object files (.ZRO) built byte by byte, independent of the engine's readers: plain and
// skinned meshes, extra records, unknown tags and whatever corruption a test splices in.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "scene/mesh_data.h"
#include "support/test_support.h"

namespace mirq::test {

template <typename T>
Bytes& AppendRaw(Bytes& b, const T& value) {
  std::vector<uint8_t> raw(sizeof(T));
  std::memcpy(raw.data(), &value, sizeof(T));
  return b.raw(raw);
}

inline MeshVertex Plain(float x, float y, float z) { return {x, y, z, 0, 0, 1, 0, 0}; }

// A vertex on up to four bones: (bone, weight) pairs.
inline SkinVertex Skinned(float x, float y, float z, std::vector<std::pair<float, float>> bones = {}) {
  SkinVertex v{x, y, z, 0, 0, 1, 0, 0, static_cast<float>(bones.size()), {}, {}};
  for (size_t k = 0; k < bones.size() && k < 4; ++k) {
    v.boneIndices[k] = bones[k].first;
    v.boneWeights[k] = bones[k].second;
  }
  return v;
}

inline BoneKey Translation(int32_t bone, float x, float y, float z) {
  BoneKey key{bone, {}};
  D3DXMatrixTranslation(&key.matrix, x, y, z);
  return key;
}

struct PartSpec {
  std::u16string materialName = u"material";
  D3DMATERIAL9 material{{0.5f, 0.25f, 1, 1}, {0.1f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}, 8};
  std::u16string texture;
  std::vector<MeshVertex> plain;
  std::vector<SkinVertex> skinned;
  std::vector<std::vector<BoneKey>> frames;  // skinned parts: [frame][bone]
};

struct MeshSpec {
  bool skinned = false;
  std::u16string name = u"mesh";
  std::vector<PartSpec> parts;
};

// Type, magic, an empty preview, the identifier, render face and material count.
inline Bytes ObjectHeader(const std::u16string& storedName, int32_t materialCount = 1, int32_t renderFace = 2,
                          int32_t type = FILE_OBJECT, const std::u16string& magic = u"ZRO_FILE_01") {
  Bytes b;
  b.i32(type).u16string(magic).i32(0).u16string(storedName).i32(renderFace).i32(materialCount);
  return b;
}

// A record of a tag the readers skip by its length: tag, length, body.
inline Bytes TaggedRecord(int32_t tag, const Bytes& body) {
  return Bytes().i32(tag).u32(static_cast<uint32_t>(body.size())).raw(body.data());
}

// The body of tag 4 after its length.
inline Bytes MeshBodyContent(const MeshSpec& mesh) {
  Bytes b;
  b.i32(mesh.skinned ? 1 : 0).u16string(mesh.name).i32(static_cast<int32_t>(mesh.parts.size()));
  for (const PartSpec& part : mesh.parts) {
    b.u16string(part.materialName);
    AppendRaw(b, part.material);
    b.u16string(part.texture);
    if (mesh.skinned) {
      b.i32(static_cast<int32_t>(part.skinned.size()));
      for (const SkinVertex& v : part.skinned) AppendRaw(b, v);
      b.i32(static_cast<int32_t>(part.frames.size()));
      b.i32(part.frames.empty() ? 0 : static_cast<int32_t>(part.frames[0].size()));
      for (const auto& frame : part.frames)
        for (const BoneKey& key : frame) AppendRaw(b, key);
    } else {
      b.i32(static_cast<int32_t>(part.plain.size()));
      for (const MeshVertex& v : part.plain) AppendRaw(b, v);
    }
  }
  return b;
}

inline Bytes MeshBody(const MeshSpec& mesh) { return TaggedRecord(4, MeshBodyContent(mesh)); }

// One plain triangle part.
inline MeshSpec Triangle(float x = 0, float y = 0, float z = 0) {
  PartSpec part;
  part.plain = {Plain(x, y, z), Plain(x + 1, y, z), Plain(x, y + 1, z)};
  MeshSpec mesh;
  mesh.parts = {part};
  return mesh;
}

// A whole object file: header then records.
inline std::vector<uint8_t> ObjectFile(const std::u16string& storedName, const MeshSpec& mesh,
                                       const std::vector<Bytes>& extras = {}) {
  Bytes b = ObjectHeader(storedName, static_cast<int32_t>(mesh.parts.size()));
  for (const Bytes& extra : extras) b.raw(extra.data());
  b.raw(MeshBody(mesh).data());
  return b.data();
}

}  // namespace mirq::test
