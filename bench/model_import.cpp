// Importing a skinned model of 50 000 triangles on 40 bones with one animation, beside
// Assimp's own ReadFile of the same file with the same post-processing: the whole import
// (reading, sampling, writing the object file and drawing its preview) against the read alone.
// Argument 0: ASCII FBX, 1: glTF 2. The import's counter over_assimp is its wall time per
// import over the median of Assimp's reads of the same file, timed in the same run.
#include <benchmark/benchmark.h>

#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "import/model_reading.h"
#include "mirq/mirq.h"
#include "platform/paths.h"

namespace {

constexpr unsigned kColumns = 125, kRows = 200, kBones = 40;  // 2 x 125 x 200 triangles

// A grid in the ground plane along a chain of bones, each row of vertices on the bone below it
// and the next, every bone turning a little over one second.
std::unique_ptr<aiScene> SkinnedGrid() {
  auto scene = std::make_unique<aiScene>();
  scene->mRootNode = new aiNode("Root");
  scene->mNumMaterials = 1;
  scene->mMaterials = new aiMaterial*[1]{new aiMaterial};
  aiMesh* mesh = new aiMesh;
  mesh->mPrimitiveTypes = aiPrimitiveType_POLYGON;
  const unsigned stride = kColumns + 1, vertices = stride * (kRows + 1);
  mesh->mNumVertices = vertices;
  mesh->mVertices = new aiVector3D[vertices];
  mesh->mNormals = new aiVector3D[vertices];
  mesh->mTextureCoords[0] = new aiVector3D[vertices];
  mesh->mNumUVComponents[0] = 2;
  const float length = static_cast<float>(kBones);
  for (unsigned r = 0; r <= kRows; ++r)
    for (unsigned c = 0; c <= kColumns; ++c) {
      const unsigned i = r * stride + c;
      const float u = static_cast<float>(c) / kColumns, v = static_cast<float>(r) / kRows;
      mesh->mVertices[i] = aiVector3D(u - 0.5f, 0, v * length);
      mesh->mNormals[i] = aiVector3D(0, -1, 0);
      mesh->mTextureCoords[0][i] = aiVector3D(u, v, 0);
    }
  mesh->mNumFaces = kColumns * kRows;
  mesh->mFaces = new aiFace[mesh->mNumFaces];
  for (unsigned r = 0, f = 0; r < kRows; ++r)
    for (unsigned c = 0; c < kColumns; ++c, ++f) {
      mesh->mFaces[f].mNumIndices = 4;
      mesh->mFaces[f].mIndices =
          new unsigned[4]{r * stride + c, r * stride + c + 1, (r + 1) * stride + c + 1, (r + 1) * stride + c};
    }
  // Each vertex row lies between two bones and is weighted by how near it is to each.
  std::vector<std::vector<aiVertexWeight>> weights(kBones);
  for (unsigned r = 0; r <= kRows; ++r) {
    const float z = static_cast<float>(r) / kRows * (length - 1);
    const unsigned below = std::min(static_cast<unsigned>(z), kBones - 2);
    const float t = z - static_cast<float>(below);
    for (unsigned c = 0; c <= kColumns; ++c) {
      weights[below].emplace_back(r * stride + c, 1 - t);
      weights[below + 1].emplace_back(r * stride + c, t);
    }
  }
  mesh->mNumBones = kBones;
  mesh->mBones = new aiBone*[kBones];
  aiAnimation* animation = new aiAnimation;
  animation->mDuration = 1;
  animation->mTicksPerSecond = 1;
  animation->mNumChannels = kBones;
  animation->mChannels = new aiNodeAnim*[kBones];
  aiNode* parent = new aiNode("Armature");
  scene->mRootNode->addChildren(1, &parent);
  for (unsigned b = 0; b < kBones; ++b) {
    const std::string name = "Bone" + std::to_string(b);
    aiBone* bone = new aiBone;
    bone->mName = aiString(name);
    aiMatrix4x4::Translation(aiVector3D(0, 0, -static_cast<float>(b)), bone->mOffsetMatrix);
    bone->mNumWeights = static_cast<unsigned>(weights[b].size());
    bone->mWeights = new aiVertexWeight[bone->mNumWeights];
    std::copy(weights[b].begin(), weights[b].end(), bone->mWeights);
    mesh->mBones[b] = bone;
    aiNode* node = new aiNode(name);
    const aiVector3D position(0, 0, b == 0 ? 0.0f : 1.0f);
    aiMatrix4x4::Translation(position, node->mTransformation);
    parent->addChildren(1, &node);
    parent = node;
    aiNodeAnim* channel = new aiNodeAnim;
    channel->mNodeName = aiString(name);
    channel->mNumPositionKeys = 1;
    channel->mPositionKeys = new aiVectorKey[1]{{0, position}};
    channel->mNumScalingKeys = 1;
    channel->mScalingKeys = new aiVectorKey[1]{{0, {1, 1, 1}}};
    channel->mNumRotationKeys = 2;
    channel->mRotationKeys = new aiQuatKey[2]{{0, aiQuaternion()}, {1, aiQuaternion(aiVector3D(0, 1, 0), 0.05f)}};
    animation->mChannels[b] = channel;
  }
  scene->mNumAnimations = 1;
  scene->mAnimations = new aiAnimation*[1]{animation};
  scene->mNumMeshes = 1;
  scene->mMeshes = new aiMesh*[1]{mesh};
  aiNode* meshNode = new aiNode("Grid");
  meshNode->mNumMeshes = 1;
  meshNode->mMeshes = new unsigned[1]{0};
  scene->mRootNode->addChildren(1, &meshNode);
  return scene;
}

class BenchModels {
 public:
  BenchModels() {
    std::filesystem::create_directories(root_ / "object");
    mirq::SetApplicationFolder(mirq::FromFsPath(root_));
    const auto scene = SkinnedGrid();
    Assimp::Exporter exporter;
    exporter.Export(scene.get(), "fbxa", (root_ / "grid.fbx").string());
    exporter.Export(scene.get(), "gltf2", (root_ / "grid.gltf").string());
    CMirqInf* engine = getMirq();
    engine->SetPixel(320, 240);
    engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH);
  }
  ~BenchModels() {
    getMirq()->DeleteMirq();
    getMirq()->SetPixel(640, 480);
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path Model(int64_t format) const { return root_ / (format == 0 ? "grid.fbx" : "grid.gltf"); }

 private:
  std::filesystem::path root_ = std::filesystem::temp_directory_path() / "mirq-bench-import";
};

BenchModels& Models() {
  static BenchModels models;
  return models;
}

void BM_AssimpReadFile(benchmark::State& state) {
  const std::filesystem::path model = Models().Model(state.range(0));
  for (auto _ : state) {
    Assimp::Importer importer;
    const aiScene* scene = mirq::ReadModel(importer, model);
    if (!scene) state.SkipWithError("Assimp cannot read the model");
    benchmark::DoNotOptimize(scene);
  }
}
BENCHMARK(BM_AssimpReadFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double MedianAssimpReadSeconds(const std::filesystem::path& model) {
  std::vector<double> reads;
  for (int i = 0; i < 5; ++i) {
    const Clock::time_point start = Clock::now();
    Assimp::Importer importer;
    benchmark::DoNotOptimize(mirq::ReadModel(importer, model));
    reads.push_back(SecondsSince(start));
  }
  std::nth_element(reads.begin(), reads.begin() + 2, reads.end());
  return reads[2];
}

void BM_ImportModel(benchmark::State& state) {
  const std::filesystem::path path = Models().Model(state.range(0));
  const std::wstring model = path.wstring();
  double importing = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (getMirq()->LoadFBX(model.c_str(), L"object") != S_OK) state.SkipWithError("the import failed");
    importing += SecondsSince(start);
  }
  if (state.iterations() > 0)
    state.counters["over_assimp"] = importing / static_cast<double>(state.iterations()) / MedianAssimpReadSeconds(path);
}
BENCHMARK(BM_ImportModel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
