#include "import/model_reading.h"

#include <assimp/config.h>
#include <assimp/postprocess.h>

namespace mirq {

unsigned ModelReadSteps() {
  return aiProcess_ValidateDataStructure | aiProcess_Triangulate | aiProcess_GenSmoothNormals;
}

const aiScene* ReadModel(Assimp::Importer& importer, const std::filesystem::path& path) {
  // Pivots as helper nodes would stand between bones and cut the skeleton's walk short.
  importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
  const aiScene* scene = importer.ReadFile(path.string(), ModelReadSteps());
  return scene && scene->mRootNode ? scene : nullptr;
}

}  // namespace mirq
