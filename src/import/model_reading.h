// Reading a model with Assimp as the import converts it: triangulated, with normals made for
// meshes that have none, and checked for consistency (a bad index fails the read).
#pragma once

#include <filesystem>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

namespace mirq {

// The post-processing steps the import asks of Assimp.
unsigned ModelReadSteps();

// The scene, owned by importer; null when Assimp cannot read the file.
const aiScene* ReadModel(Assimp::Importer& importer, const std::filesystem::path& path);

}  // namespace mirq
