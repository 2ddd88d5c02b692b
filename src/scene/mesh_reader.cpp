#include "scene/mesh_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <string>

#include "gfx/texture_loader.h"
#include "io/object_file.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "scene/mesh_buffers.h"

namespace mirq {
namespace {

// The least a part can take in a file: two empty strings, the material and the vertex count.
constexpr uint64_t kSmallestPart = 4 + sizeof(D3DMATERIAL9) + 4 + 4;

// Frames without bones take no bytes in the file, only in memory: a mesh with more of them
// than any animation has is corrupt data.
constexpr size_t kMaxFramesWithoutBones = size_t{1} << 16;

// NaN or infinity in a position, a weight or a matrix is corrupt data: the rasteriser would
// crawl over such a triangle rather than drop it. Such a float has all its exponent bits set;
// testing the bits without a branch per float lets the loop run over whole vectors.
template <typename AllFloats>
bool AllFinite(const AllFloats& item) {
  const auto words = std::bit_cast<std::array<uint32_t, sizeof(AllFloats) / sizeof(float)>>(item);
  constexpr uint32_t kExponent = 0x7F800000u;
  uint32_t nonFinite = 0;
  for (uint32_t word : words) nonFinite |= static_cast<uint32_t>((word & kExponent) == kExponent);
  return nonFinite == 0;
}
bool IsFinite(const MeshVertex& v) { return AllFinite(v); }
bool IsFinite(const SkinVertex& v) { return AllFinite(v); }
bool IsFinite(const BoneKey& key) { return AllFinite(key.matrix); }

template <typename Item>
bool ReadFinite(BinaryReader& in, std::vector<Item>& items) {
  if (!in.readBytes(items.data(), items.size() * sizeof(Item))) return false;
  if (std::all_of(items.begin(), items.end(), [](const Item& item) { return IsFinite(item); })) return true;
  in.fail();
  return false;
}

template <typename Vertex>
bool ReadVertices(BinaryReader& in, std::vector<Vertex>& vertices, int32_t count) {
  if (count < 0 || !in.fits(static_cast<uint64_t>(count), sizeof(Vertex))) {
    in.fail();
    return false;
  }
  vertices.resize(static_cast<size_t>(count));
  return ReadFinite(in, vertices);
}

// F frames of B keys, appended to the mesh's one frame list.
bool ReadBoneFrames(BinaryReader& in, CMeshData& mesh) {
  int32_t frames = 0, bones = 0;
  if (!in.read(frames) || !in.read(bones)) return false;
  if (frames < 0 || bones < 0 ||
      (bones == 0 && mesh.boneFrames.size() + static_cast<size_t>(frames) > kMaxFramesWithoutBones) ||
      !in.fits(static_cast<uint64_t>(frames), static_cast<uint64_t>(bones) * sizeof(BoneKey))) {
    in.fail();
    return false;
  }
  mesh.boneFrames.reserve(mesh.boneFrames.size() + static_cast<size_t>(frames));
  for (int32_t f = 0; f < frames; ++f) {
    std::vector<BoneKey>& keys = mesh.boneFrames.emplace_back(static_cast<size_t>(bones));
    if (!ReadFinite(in, keys)) return false;
  }
  return true;
}

void LoadPartTexture(MeshMaterial& material, bool withDevice) {
  if (withDevice) material.texture = LoadMeshTexture(material.textureName);
}

bool CreateVertexBuffer(MeshPart& part, bool skinned, bool withDevice) {
  if (part.vertexCount == 0) return true;  // nothing to draw, nothing to store
  return withDevice && CreatePartBuffers(part, skinned);
}

bool ReadPart(BinaryReader& in, CMeshData& mesh, bool withDevice) {
  MeshMaterial material;
  if (!ReadNameField(in, material.name) || !in.read(material.material) || !ReadNameField(in, material.textureName))
    return false;
  CopyToField(material.texturePath, material.textureName, MIRQ_MAX_PATH);
  KeepInLibrary(material.texturePath, MIRQ_MAX_PATH);

  MeshPart part;
  int32_t vertexCount = 0;
  if (!in.read(vertexCount)) return false;
  bool read = mesh.skinned ? ReadVertices(in, part.skinned, vertexCount) && ReadBoneFrames(in, mesh)
                           : ReadVertices(in, part.plain, vertexCount);
  if (!read) return false;
  part.vertexCount = vertexCount;
  if (!CreateVertexBuffer(part, mesh.skinned != 0, withDevice)) return false;
  LoadPartTexture(material, withDevice);
  mesh.parts.push_back(std::move(part));
  mesh.materials.push_back(std::move(material));
  return true;
}

bool ReadBodyContent(BinaryReader& in, CMeshData& mesh, bool withDevice) {
  int32_t skinned = 0, partCount = 0;
  if (!in.read(skinned) || (skinned != 0 && skinned != 1)) return false;
  mesh.skinned = skinned;
  if (!ReadNameField(in, mesh.meshName) || !in.read(partCount)) return false;
  if (partCount < 0 || !in.fits(static_cast<uint64_t>(partCount), kSmallestPart)) return false;
  mesh.parts.reserve(static_cast<size_t>(partCount));
  mesh.materials.reserve(static_cast<size_t>(partCount));
  for (int32_t i = 0; i < partCount; ++i)
    if (!ReadPart(in, mesh, withDevice)) return false;
  return true;
}

// The body is bounded by its own length; bytes it leaves unread are skipped.
bool ReadMeshBody(BinaryReader& in, CMeshData& mesh, bool withDevice) {
  uint32_t length = 0;
  if (!in.read(length)) return false;
  int64_t bodyEnd = in.tell() + length;
  int64_t outerEnd = in.narrow(length);
  bool read = in.ok() && ReadBodyContent(in, mesh, withDevice);
  in.restoreEnd(outerEnd);
  return read && in.seek(bodyEnd);
}

}  // namespace

std::unique_ptr<gfx::Texture> LoadMeshTexture(const wchar_t* textureName) {
  wchar_t path[MIRQ_MAX_PATH] = {};
  CopyToField(path, textureName, MIRQ_MAX_PATH);
  KeepInLibrary(path, MIRQ_MAX_PATH);
  if (!path[0]) return nullptr;
  std::error_code error;
  std::filesystem::path file = ToFsPath(ResolveLibraryPath(path));
  return std::filesystem::is_regular_file(file, error) ? gfx::LoadTextureFile(file) : nullptr;
}

long ReadMeshFile(BinaryReader& in, CMeshData& mesh, bool withDevice) {
  int32_t renderFace = 0, materialCount = 0;
  if (!ReadObjectSignature(in) || !ReadObjectIdentity(in, mesh.storedName) ||
      !ReadObjectDefaults(in, renderFace, materialCount))
    return E_FAIL;
  // Materials are made per part as the parts are read; the count says no more than that.
  mesh.renderFace = static_cast<RENDER_FACE>(renderFace);
  int32_t tag = 0;
  while (NextTag(in, tag)) {
    if (tag == kMeshBodyTag) return ReadMeshBody(in, mesh, withDevice) ? S_OK : E_FAIL;
    if (!SkipRecord(in)) return E_FAIL;
  }
  return in.ok() ? S_OK : E_FAIL;
}

}  // namespace mirq
