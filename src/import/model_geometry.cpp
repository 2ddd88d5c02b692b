#include "import/model_geometry.h"

#include <algorithm>

#include <assimp/matrix3x3.inl>
#include <assimp/matrix4x4.inl>

#include "import/axis_conversion.h"

namespace mirq {
namespace {

constexpr int kMostInfluences = 4;

struct Influences {
  int count = 0;
  float bones[kMostInfluences] = {};
  float weights[kMostInfluences] = {};
};

// A bone the skeleton does not hold goes to strayBone: its vertices would follow whichever bone
// took its number.
std::vector<Influences> InfluencesOf(const aiMesh& mesh, const Skeleton& skeleton, std::string& strayBone) {
  std::vector<Influences> influences(mesh.mNumVertices);
  for (unsigned b = 0; b < mesh.mNumBones; ++b) {
    const aiBone& bone = *mesh.mBones[b];
    auto found = skeleton.boneNumbers.find(bone.mName.C_Str());
    if (found == skeleton.boneNumbers.end()) {
      if (strayBone.empty()) strayBone = bone.mName.C_Str();
      continue;
    }
    const float number = static_cast<float>(found->second);
    for (unsigned w = 0; w < bone.mNumWeights; ++w) {
      const aiVertexWeight& weight = bone.mWeights[w];
      if (weight.mVertexId >= mesh.mNumVertices) continue;
      Influences& in = influences[weight.mVertexId];
      if (in.count == kMostInfluences) continue;
      in.bones[in.count] = number;
      in.weights[in.count] = weight.mWeight;
      ++in.count;
    }
  }
  return influences;
}

MeshVertex CornerOf(const aiMesh& mesh, const MeshPlacement& placement, unsigned i) {
  const D3DXVECTOR3 p = ToEngineVector(placement.points * mesh.mVertices[i]);
  D3DXVECTOR3 n;
  if (mesh.mNormals) n = ToEngineVector((placement.normals * mesh.mNormals[i]).NormalizeSafe());
  float u = 0, v = 0;
  if (mesh.mTextureCoords[0]) {
    u = mesh.mTextureCoords[0][i].x;
    v = 1.0f - mesh.mTextureCoords[0][i].y;  // pictures start at their top row
  }
  return {p.x, p.y, p.z, n.x, n.y, n.z, u, v};
}

SkinVertex Skinned(const MeshVertex& corner, const Influences& in) {
  SkinVertex v{corner.x, corner.y, corner.z, corner.nx, corner.ny, corner.nz, corner.u, corner.v,
               static_cast<float>(in.count), {}, {}};
  std::copy(std::begin(in.bones), std::end(in.bones), v.boneIndices);
  std::copy(std::begin(in.weights), std::end(in.weights), v.boneWeights);
  return v;
}

void AppendTriangles(const aiMesh& mesh, const MeshPlacement& placement, const Skeleton& skeleton, bool skinned,
                     ObjectFilePart& part, std::string& strayBone) {
  const std::vector<Influences> influences =
      skinned ? InfluencesOf(mesh, skeleton, strayBone) : std::vector<Influences>{};
  // Each vertex placed once, though it is a corner of several faces.
  std::vector<MeshVertex> placed(mesh.mNumVertices);
  for (unsigned i = 0; i < mesh.mNumVertices; ++i) placed[i] = CornerOf(mesh, placement, i);
  const size_t corners = static_cast<size_t>(mesh.mNumFaces) * 3;
  if (skinned) part.skinnedVertices.reserve(part.skinnedVertices.size() + corners);
  else part.vertices.reserve(part.vertices.size() + corners);
  for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
    const aiFace& face = mesh.mFaces[f];
    // Points and lines have no surface.
    const auto outside = [&](unsigned i) { return i >= mesh.mNumVertices; };
    if (face.mNumIndices != 3 || std::any_of(face.mIndices, face.mIndices + 3, outside)) continue;
    // Exchanging two axes mirrors the model: corners in reverse order keep its front faces in
    // front, unless the placement mirrors it back.
    for (unsigned c : {0u, placement.mirrors ? 1u : 2u, placement.mirrors ? 2u : 1u}) {
      const unsigned i = face.mIndices[c];
      if (skinned) part.skinnedVertices.push_back(Skinned(placed[i], influences[i]));
      else part.vertices.push_back(placed[i]);
    }
  }
}

const aiMesh* NodeMesh(const aiScene& scene, const aiNode& node, unsigned i) {
  const unsigned index = node.mMeshes[i];
  return index < scene.mNumMeshes ? scene.mMeshes[index] : nullptr;
}

}  // namespace

const aiNode* FirstMeshNode(const aiNode& root) {
  if (root.mNumMeshes > 0) return &root;
  for (unsigned i = 0; i < root.mNumChildren; ++i)
    if (const aiNode* found = FirstMeshNode(*root.mChildren[i])) return found;
  return nullptr;
}

ModelGeometry ConvertGeometry(const aiScene& scene, const aiNode& meshNode, const MeshPlacement& placement,
                              const Skeleton& skeleton) {
  ModelGeometry geometry;
  for (unsigned i = 0; i < meshNode.mNumMeshes; ++i)
    if (const aiMesh* mesh = NodeMesh(scene, meshNode, i); mesh && mesh->mNumBones > 0) geometry.skinned = true;
  for (unsigned i = 0; i < meshNode.mNumMeshes; ++i) {
    const aiMesh* mesh = NodeMesh(scene, meshNode, i);
    if (!mesh) continue;
    auto slot = std::find(geometry.materials.begin(), geometry.materials.end(), mesh->mMaterialIndex);
    if (slot == geometry.materials.end()) {
      geometry.materials.push_back(mesh->mMaterialIndex);
      geometry.parts.emplace_back();
      slot = geometry.materials.end() - 1;
    }
    ObjectFilePart& part = geometry.parts[static_cast<size_t>(slot - geometry.materials.begin())];
    AppendTriangles(*mesh, placement, skeleton, geometry.skinned, part, geometry.strayBone);
  }
  return geometry;
}

void FoldBindMatrices(const aiScene& scene, const aiNode& meshNode, const MeshPlacement& placement,
                      Skeleton& skeleton) {
  std::vector<bool> folded(skeleton.boneNumbers.size(), false);
  for (unsigned i = 0; i < meshNode.mNumMeshes; ++i) {
    const aiMesh* mesh = NodeMesh(scene, meshNode, i);
    for (unsigned b = 0; mesh && b < mesh->mNumBones; ++b) {
      const aiBone& bone = *mesh->mBones[b];
      auto found = skeleton.boneNumbers.find(bone.mName.C_Str());
      if (found == skeleton.boneNumbers.end()) continue;
      const size_t number = static_cast<size_t>(found->second);
      // A mesh split by material repeats its skin's bones: each is folded once.
      if (number >= folded.size() || folded[number]) continue;
      folded[number] = true;
      const D3DXMATRIX bind = ToEngineMatrix(bone.mOffsetMatrix * placement.unplace);
      for (std::vector<BoneKey>& keys : skeleton.frames)
        if (number < keys.size()) keys[number].matrix = bind * keys[number].matrix;
    }
  }
}

}  // namespace mirq
