#include "support/test_models.h"

#include <assimp/Exporter.hpp>
#include <assimp/SceneCombiner.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>

#include "gfx/image_codec.h"

namespace mirq::test {
namespace {

aiMaterial* Material(const char* name, aiColor3D diffuse, int shading) {
  aiMaterial* material = new aiMaterial;
  aiString text(name);
  material->AddProperty(&text, AI_MATKEY_NAME);
  material->AddProperty(&diffuse, 1, AI_MATKEY_COLOR_DIFFUSE);
  material->AddProperty(&shading, 1, AI_MATKEY_SHADING_MODEL);
  return material;
}

// Quads given as corner indices, counter-clockwise seen from -y as modelling tools keep them.
aiMesh* Mesh(const std::vector<aiVector3D>& corners, const std::vector<std::vector<unsigned>>& quads,
             unsigned material) {
  aiMesh* mesh = new aiMesh;
  mesh->mMaterialIndex = material;
  mesh->mPrimitiveTypes = aiPrimitiveType_POLYGON;
  mesh->mNumVertices = static_cast<unsigned>(corners.size());
  mesh->mVertices = new aiVector3D[corners.size()];
  mesh->mNormals = new aiVector3D[corners.size()];
  mesh->mTextureCoords[0] = new aiVector3D[corners.size()];
  mesh->mNumUVComponents[0] = 2;
  // The picture spans the mesh once: coordinates outside 0..1 would be cut out.
  aiVector3D low = corners[0], high = corners[0];
  for (const aiVector3D& c : corners) {
    low = aiVector3D(std::min(low.x, c.x), 0, std::min(low.z, c.z));
    high = aiVector3D(std::max(high.x, c.x), 0, std::max(high.z, c.z));
  }
  for (size_t i = 0; i < corners.size(); ++i) {
    mesh->mVertices[i] = corners[i];
    mesh->mNormals[i] = aiVector3D(0, -1, 0);
    mesh->mTextureCoords[0][i] =
        aiVector3D((corners[i].x - low.x) / (high.x - low.x), (corners[i].z - low.z) / (high.z - low.z), 0);
  }
  mesh->mNumFaces = static_cast<unsigned>(quads.size());
  mesh->mFaces = new aiFace[quads.size()];
  for (size_t f = 0; f < quads.size(); ++f) {
    mesh->mFaces[f].mNumIndices = static_cast<unsigned>(quads[f].size());
    mesh->mFaces[f].mIndices = new unsigned[quads[f].size()];
    std::copy(quads[f].begin(), quads[f].end(), mesh->mFaces[f].mIndices);
  }
  return mesh;
}

struct BoneSpec {
  std::string name;
  aiVector3D bindPosition;  // in the model
  std::vector<aiVertexWeight> weights;
};

void AddBones(aiMesh* mesh, const std::vector<BoneSpec>& bones) {
  mesh->mNumBones = static_cast<unsigned>(bones.size());
  mesh->mBones = new aiBone*[bones.size()];
  for (size_t b = 0; b < bones.size(); ++b) {
    aiBone* bone = new aiBone;
    bone->mName = aiString(bones[b].name);
    aiMatrix4x4::Translation(-bones[b].bindPosition, bone->mOffsetMatrix);
    bone->mNumWeights = static_cast<unsigned>(bones[b].weights.size());
    bone->mWeights = new aiVertexWeight[bones[b].weights.size()];
    std::copy(bones[b].weights.begin(), bones[b].weights.end(), bone->mWeights);
    mesh->mBones[b] = bone;
  }
}

// A chain of bones one unit apart along +z under a plain node, as a child of the root.
void AddChain(aiScene& scene, const std::vector<std::string>& names) {
  aiNode* armature = new aiNode("Armature");
  aiNode* parent = armature;
  for (size_t i = 0; i < names.size(); ++i) {
    aiNode* bone = new aiNode(names[i]);
    if (i > 0) aiMatrix4x4::Translation(aiVector3D(0, 0, 1), bone->mTransformation);
    parent->addChildren(1, &bone);
    parent = bone;
  }
  scene.mRootNode->addChildren(1, &armature);
}

std::unique_ptr<aiScene> SceneOf(std::vector<aiMesh*> meshes, std::vector<aiMaterial*> materials) {
  auto scene = std::make_unique<aiScene>();
  scene->mRootNode = new aiNode("Root");
  scene->mNumMaterials = static_cast<unsigned>(materials.size());
  scene->mMaterials = new aiMaterial*[materials.size()];
  std::copy(materials.begin(), materials.end(), scene->mMaterials);
  scene->mNumMeshes = static_cast<unsigned>(meshes.size());
  scene->mMeshes = new aiMesh*[meshes.size()];
  std::copy(meshes.begin(), meshes.end(), scene->mMeshes);
  aiNode* node = new aiNode("Shape");
  node->mNumMeshes = scene->mNumMeshes;
  node->mMeshes = new unsigned[meshes.size()];
  for (unsigned i = 0; i < scene->mNumMeshes; ++i) node->mMeshes[i] = i;
  scene->mRootNode->addChildren(1, &node);
  return scene;
}

// One animation turning node by 90 degrees about +y over one tick, a tick a second.
void AddTurn(aiScene& scene, const char* node, aiVector3D position) {
  aiNodeAnim* channel = new aiNodeAnim;
  channel->mNodeName = aiString(node);
  channel->mNumPositionKeys = 2;
  channel->mPositionKeys = new aiVectorKey[2]{{0, position}, {1, position}};
  channel->mNumScalingKeys = 2;
  channel->mScalingKeys = new aiVectorKey[2]{{0, {1, 1, 1}}, {1, {1, 1, 1}}};
  channel->mNumRotationKeys = 2;
  channel->mRotationKeys =
      new aiQuatKey[2]{{0, aiQuaternion()}, {1, aiQuaternion(aiVector3D(0, 1, 0), 1.5707963f)}};
  aiAnimation* animation = new aiAnimation;
  animation->mName = aiString("Turn");
  animation->mDuration = 1;
  animation->mTicksPerSecond = 1;
  animation->mNumChannels = 1;
  animation->mChannels = new aiNodeAnim*[1]{channel};
  scene.mNumAnimations = 1;
  scene.mAnimations = new aiAnimation*[1]{animation};
}

std::string Export(const aiScene& scene, const std::string& format, const std::filesystem::path& file) {
  Assimp::Exporter exporter;
  return exporter.Export(&scene, format, file.string()) == AI_SUCCESS ? "" : exporter.GetErrorString();
}

// An FBX unit in centimetres.
constexpr const char* kMetre = "100";
constexpr const char* kCentimetre = "1";

// Sets the value of one global setting of an ASCII FBX file; false when it has none.
bool SetFbxSetting(std::string& text, const std::string& name, const std::string& value) {
  const std::regex setting("P: \"" + name + "\", \"(int|double)\", \"(Integer|Number)\", \"\", (-?[0-9.e+-]+)");
  std::smatch found;
  if (!std::regex_search(text, found, setting)) return false;
  text.replace(static_cast<size_t>(found.position(3)), static_cast<size_t>(found.length(3)), value);
  return true;
}

std::string SetFbxSettings(const std::filesystem::path& file,
                           std::initializer_list<std::pair<const char*, const char*>> settings) {
  std::string text;
  {
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  for (const auto& [name, value] : settings)
    if (!SetFbxSetting(text, name, value)) return std::string("no ") + name + " in " + file.string();
  std::ofstream(file, std::ios::binary) << text;
  return "";
}

const std::vector<aiVector3D> kQuad{{-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 1}, {-0.5f, 0, 1}};

}  // namespace

std::vector<aiVector3D> ChainCorners() {
  return {{-0.5f, 0, 0}, {0.5f, 0, 0}, {-0.5f, 0, 1}, {0.5f, 0, 1}, {-0.5f, 0, 2}, {0.5f, 0, 2}};
}

std::unique_ptr<aiScene> SkinnedChain() {
  aiMesh* mesh = Mesh(ChainCorners(), {{0, 1, 3, 2}, {2, 3, 5, 4}}, 0);
  AddBones(mesh, {{"Bone0", {0, 0, 0}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}}, {"Bone1", {0, 0, 1}, {{4, 1}, {5, 1}}}});
  auto scene = SceneOf({mesh}, {Material("Skin", {1, 1, 1}, aiShadingMode_Gouraud)});
  AddChain(*scene, {"Bone0", "Bone1"});
  AddTurn(*scene, "Bone1", {0, 0, 1});
  return scene;
}

std::unique_ptr<aiScene> SkinnedChainWithAnUnweightedJoint() {
  aiMesh* mesh = Mesh(ChainCorners(), {{0, 1, 3, 2}, {2, 3, 5, 4}}, 0);
  AddBones(mesh, {{"Bone0", {0, 0, 0}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}}, {"Bone1", {0, 0, 2}, {{4, 1}, {5, 1}}}});
  auto scene = SceneOf({mesh}, {Material("Skin", {1, 1, 1}, aiShadingMode_Gouraud)});
  AddChain(*scene, {"Bone0", "Twist", "Bone1"});
  AddTurn(*scene, "Twist", {0, 0, 1});
  return scene;
}

std::unique_ptr<aiScene> FiveInfluences() {
  aiMesh* mesh = Mesh(kQuad, {{0, 1, 2, 3}}, 0);
  const float weights[5] = {0.1f, 0.2f, 0.3f, 0.15f, 0.25f};
  std::vector<BoneSpec> bones;
  std::vector<std::string> names;
  for (int b = 0; b < 5; ++b) {
    names.push_back("Bone" + std::to_string(b));
    std::vector<aiVertexWeight> influence{{0, weights[b]}};
    if (b == 0) influence.insert(influence.end(), {{1, 1}, {2, 1}, {3, 1}});
    bones.push_back({names.back(), {0, 0, static_cast<float>(b)}, influence});
  }
  AddBones(mesh, bones);
  auto scene = SceneOf({mesh}, {Material("Skin", {1, 1, 1}, aiShadingMode_Gouraud)});
  AddChain(*scene, names);
  AddTurn(*scene, "Bone1", {0, 0, 1});
  return scene;
}

std::unique_ptr<aiScene> QuadGrid(int columns, int rows) {
  std::vector<aiVector3D> corners;
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c) corners.emplace_back(static_cast<float>(c), 0, static_cast<float>(r));
  std::vector<std::vector<unsigned>> quads;
  const unsigned stride = static_cast<unsigned>(columns) + 1;
  for (unsigned r = 0; r < static_cast<unsigned>(rows); ++r)
    for (unsigned c = 0; c < static_cast<unsigned>(columns); ++c)
      quads.push_back({r * stride + c, r * stride + c + 1, (r + 1) * stride + c + 1, (r + 1) * stride + c});
  return SceneOf({Mesh(corners, quads, 0)}, {Material("Grid", {1, 1, 1}, aiShadingMode_Gouraud)});
}

std::unique_ptr<aiScene> TwoMaterials() {
  std::vector<aiVector3D> right = kQuad;
  for (aiVector3D& v : right) v.x += 1;
  aiMaterial* blue = Material("Blue", {0, 0, 1}, aiShadingMode_Phong);
  aiColor3D specular(0.5f, 0.5f, 0.5f);
  float shininess = 20;
  blue->AddProperty(&specular, 1, AI_MATKEY_COLOR_SPECULAR);
  blue->AddProperty(&shininess, 1, AI_MATKEY_SHININESS);
  return SceneOf({Mesh(kQuad, {{0, 1, 2, 3}}, 0), Mesh(right, {{0, 1, 2, 3}}, 1)},
                 {Material("Red", {1, 0, 0}, aiShadingMode_Gouraud), blue});
}

std::unique_ptr<aiScene> TexturedQuad(const std::string& texturePath, const std::vector<uint8_t>& embeddedPng) {
  aiMaterial* material = Material("Picture", {1, 1, 1}, aiShadingMode_Gouraud);
  aiString path(embeddedPng.empty() ? texturePath : "*0");
  material->AddProperty(&path, AI_MATKEY_TEXTURE_DIFFUSE(0));
  auto scene = SceneOf({Mesh(kQuad, {{0, 1, 2, 3}}, 0)}, {material});
  if (!embeddedPng.empty()) {
    aiTexture* texture = new aiTexture;
    texture->mWidth = static_cast<unsigned>(embeddedPng.size());
    texture->mHeight = 0;
    std::strcpy(texture->achFormatHint, "png");
    // Compressed bytes live in a texel array, which the scene frees as one.
    texture->pcData = new aiTexel[(embeddedPng.size() + sizeof(aiTexel) - 1) / sizeof(aiTexel)];
    std::memcpy(texture->pcData, embeddedPng.data(), embeddedPng.size());
    texture->mFilename = aiString(texturePath);
    scene->mNumTextures = 1;
    scene->mTextures = new aiTexture*[1]{texture};
  }
  return scene;
}

std::string ExportModel(const aiScene& scene, const std::string& format, const std::filesystem::path& file) {
  std::string error = Export(scene, format, file);
  if (error.empty() && format == "fbxa") error = SetFbxSettings(file, {{"UnitScaleFactor", kMetre}});
  return error;
}

std::string ExportFbxInCentimetres(const aiScene& scene, const std::filesystem::path& file, bool zUp) {
  aiScene* copy = nullptr;
  Assimp::SceneCombiner::CopyScene(&copy, &scene);
  const std::unique_ptr<aiScene> placed(copy);
  aiMatrix4x4 hundred, standUp;
  aiMatrix4x4::Scaling(aiVector3D(100), hundred);
  if (zUp) aiMatrix4x4::RotationX(1.5707963267948966f, standUp);  // +y to +z
  for (unsigned i = 0; i < placed->mRootNode->mNumChildren; ++i) {
    aiMatrix4x4& transform = placed->mRootNode->mChildren[i]->mTransformation;
    transform = standUp * hundred * transform;
  }
  std::string error = Export(*placed, "fbxa", file);
  if (!error.empty()) return error;
  if (!zUp) return SetFbxSettings(file, {{"UnitScaleFactor", kCentimetre}});
  // As 3ds Max writes.
  return SetFbxSettings(file, {{"UnitScaleFactor", kCentimetre},
                               {"UpAxis", "2"},
                               {"FrontAxis", "1"},
                               {"FrontAxisSign", "-1"}});
}

std::unique_ptr<aiScene> Box(aiVector3D low, aiVector3D high, aiColor3D colour) {
  aiMesh* mesh = new aiMesh;
  mesh->mPrimitiveTypes = aiPrimitiveType_POLYGON;
  mesh->mNumVertices = 24;
  mesh->mVertices = new aiVector3D[24];
  mesh->mNormals = new aiVector3D[24];
  mesh->mTextureCoords[0] = new aiVector3D[24];
  mesh->mNumUVComponents[0] = 2;
  mesh->mNumFaces = 6;
  mesh->mFaces = new aiFace[6];
  const aiVector3D corner[2] = {low, high};
  unsigned next = 0;
  for (unsigned f = 0; f < 6; ++f) {
    // Side f faces out along axis a; u and v follow it round so that u x v points out.
    const unsigned a = f / 2, side = f % 2;
    const unsigned u = side ? (a + 1) % 3 : (a + 2) % 3, v = side ? (a + 2) % 3 : (a + 1) % 3;
    aiFace& face = mesh->mFaces[f];
    face.mNumIndices = 4;
    face.mIndices = new unsigned[4];
    const unsigned uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (unsigned c = 0; c < 4; ++c, ++next) {
      aiVector3D p, n;
      p[a] = corner[side][a];
      p[u] = corner[uv[c][0]][u];
      p[v] = corner[uv[c][1]][v];
      n[a] = side ? 1.0f : -1.0f;
      mesh->mVertices[next] = p;
      mesh->mNormals[next] = n;
      mesh->mTextureCoords[0][next] = aiVector3D(static_cast<float>(uv[c][0]), static_cast<float>(uv[c][1]), 0);
      face.mIndices[c] = next;
    }
  }
  return SceneOf({mesh}, {Material("Paint", colour, aiShadingMode_Gouraud)});
}

std::vector<uint8_t> SolidPng(uint8_t r, uint8_t g, uint8_t b) {
  gfx::Image image{4, 4, {}};
  for (int i = 0; i < 16; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
  return gfx::EncodePng(image);
}

}  // namespace mirq::test
