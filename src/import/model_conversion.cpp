#include "import/model_conversion.h"

#include "import/fbx_material_layers.h"
#include "import/model_frame.h"
#include "import/model_geometry.h"
#include "import/model_materials.h"
#include "import/model_reading.h"
#include "import/skeleton_sampling.h"
#include "platform/text.h"

namespace mirq {
namespace {

// No parts, and the failure said, when the skin moves vertices with a node outside the skeleton.
ObjectFileContent ConvertMesh(const ModelSource& model, const aiNode& meshNode, std::vector<TextureSource>& pictures,
                              std::wstring& failure) {
  const aiScene& scene = model.scene;
  const aiMatrix4x4 frame = SceneFrame(scene);
  const MeshPlacement placement = PlacementOf(meshNode, frame);
  Skeleton skeleton = SampleSkeleton(scene, SkinNodeNames(scene, meshNode), frame);
  FoldBindMatrices(scene, meshNode, placement, skeleton);
  ModelGeometry geometry = ConvertGeometry(scene, meshNode, placement, skeleton);
  ObjectFileContent content;
  if (!geometry.strayBone.empty()) {
    failure = L"The skin moves vertices with " + Utf8ToWide(geometry.strayBone) + L", which is not in the skeleton";
    return content;
  }
  content.meshName = meshNode.mName.length ? Utf8ToWide(meshNode.mName.C_Str()) : model.stem;
  content.skinned = geometry.skinned;
  if (content.skinned) content.boneFrames = std::move(skeleton.frames);
  content.parts = std::move(geometry.parts);
  for (size_t i = 0; i < content.parts.size(); ++i) {
    const unsigned material = geometry.materials[i];
    if (material < scene.mNumMaterials) ConvertMaterial(model, *scene.mMaterials[material], content.parts[i], pictures);
  }
  return content;
}

bool HasTriangles(const ObjectFileContent& content) {
  for (const ObjectFilePart& part : content.parts)
    if (!part.vertices.empty() || !part.skinnedVertices.empty()) return true;
  return false;
}

}  // namespace

ModelConversion ConvertModelFile(const std::filesystem::path& file, const std::wstring& stem) {
  ModelConversion conversion;
  Assimp::Importer importer;
  const aiScene* scene = ReadModel(importer, file);
  if (!scene) return conversion;
  conversion.read = true;
  const aiNode* meshNode = FirstMeshNode(*scene->mRootNode);
  // Assimp pads or cuts a material list that does not fit: the file itself says whether it does.
  if (!meshNode || !FbxMaterialListsFit(file)) return conversion;
  const ModelSource model{*scene, file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path(), stem};
  std::vector<TextureSource> pictures;
  ObjectFileContent content = ConvertMesh(model, *meshNode, pictures, conversion.failure);
  if (!HasTriangles(content)) return conversion;  // points and lines only: nothing to draw
  conversion.content = std::move(content);
  conversion.pictures = std::move(pictures);
  return conversion;
}

}  // namespace mirq
