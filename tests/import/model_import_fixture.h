// What the model import tests share: models written by Assimp's exporters into a folder of
// their own, imported through the engine's API into an empty library, and read back as an
// effect would use them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "mirq/mirq.h"
#include "scene/object_core.h"
#include "support/test_models.h"
#include "support/test_support.h"

namespace mirq::test {

struct Format {
  const char* exporter;
  const char* extension;
};
inline constexpr Format kGltf{"gltf2", ".gltf"}, kGlb{"glb2", ".glb"}, kObj{"obj", ".obj"}, kFbx{"fbxa", ".fbx"},
    kCollada{"collada", ".dae"};

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Every file under folder, relative to it.
inline std::set<std::string> FilesUnder(const std::filesystem::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.insert(std::filesystem::relative(entry.path(), folder).generic_string());
  return files;
}

// Where a skinned vertex goes in a frame: the weighted sum of where its bones put it.
inline D3DXVECTOR3 Skin(const SkinVertex& v, const std::vector<BoneKey>& bones) {
  D3DXVECTOR3 sum;
  for (int k = 0; k < static_cast<int>(v.weightCount); ++k) {
    const D3DXMATRIX& m = bones.at(static_cast<size_t>(v.boneIndices[k])).matrix;
    sum += D3DXVECTOR3(v.x * m._11 + v.y * m._21 + v.z * m._31 + m._41, v.x * m._12 + v.y * m._22 + v.z * m._32 + m._42,
                       v.x * m._13 + v.y * m._23 + v.z * m._33 + m._43) *
           v.boneWeights[k];
  }
  return sum;
}

inline bool Near(const D3DXVECTOR3& a, const D3DXVECTOR3& b) {
  return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
}

class ModelImport : public testing::Test {
 protected:
  static constexpr unsigned kWidth = 80, kHeight = 60;

  void SetUp() override {
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    std::filesystem::create_directories(library.path() / "object");
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }

  std::filesystem::path Export(const aiScene& scene, const Format& format, const std::string& stem = "model") {
    const std::filesystem::path file = models.path() / (stem + format.extension);
    EXPECT_EQ(ExportModel(scene, format.exporter, file), "");
    return file;
  }
  long Import(const std::filesystem::path& model) { return engine->LoadFBX(model.wstring().c_str(), L"object"); }
  std::filesystem::path Written(const std::string& stem = "model") const {
    return library.path() / "object" / (stem + ".ZRO");
  }

  // The object an effect makes of the imported file.
  CObjectCore* Load(const std::string& stem = "model") {
    EXPECT_EQ(engine->NewProject(), S_OK);
    std::wstring path = L"object\\" + std::wstring(stem.begin(), stem.end()) + L".ZRO";
    CObjectInf* object = engine->GetEffect()->CreateObject(path.data(), nullptr);
    return object ? object->core() : nullptr;
  }
  const CMeshData* ImportAndLoad(const std::filesystem::path& model) {
    EXPECT_EQ(Import(model), S_OK) << model;
    CObjectCore* object = Load(model.stem().string());
    return object ? object->mesh() : nullptr;
  }
  const CMeshData* ImportAndLoad(const aiScene& scene, const Format& format) {
    return ImportAndLoad(Export(scene, format));
  }

  TempDir library;
  TempDir models;
  ApplicationFolderScope scope{library.wide()};
  CMirqInf* engine = getMirq();
};

}  // namespace mirq::test
