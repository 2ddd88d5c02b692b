#include "import/model_conversion.h"

#include "import/fbx_material_layers.h"
#include "import/model_geometry.h"
#include "import/model_materials.h"
#include "import/model_reading.h"
#include "import/skeleton_sampling.h"
#include "platform/text.h"

namespace mirq {
namespace {

ObjectFileContent ConvertMesh(const ModelSource& model, const aiNode& meshNode, std::vector<TextureSource>& pictures) {
  const aiScene& scene = model.scene;
  Skeleton skeleton = SampleSkeleton(scene, SkinNodeNames(scene, meshNode));
  FoldBindMatrices(scene, meshNode, skeleton);
  ModelGeometry geometry = ConvertGeometry(scene, meshNode, skeleton);

  ObjectFileContent content;
  content.meshName = meshNode.mName.length ? Utf8ToWide(meshNode.mName.C_Str()) : model.stem;
  content.skinned = geometry.skinned && !skeleton.frames.empty();
  if (content.skinned) content.boneFrames = std::move(skeleton.frames);
  content.parts = std::move(geometry.parts);
  for (size_t i = 0; i < content.parts.size(); ++i) {
    ObjectFilePart& part = content.parts[i];
    const unsigned material = geometry.materials[i];
    if (material < scene.mNumMaterials) ConvertMaterial(model, *scene.mMaterials[material], part, pictures);
    // A skin whose bones are nowhere in the scene cannot move: the mesh stays as it is.
    if (geometry.skinned && !content.skinned) {
      for (const SkinVertex& v : part.skinnedVertices)
        part.vertices.push_back({v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v});
      part.skinnedVertices.clear();
    }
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
  ObjectFileContent content = ConvertMesh(model, *meshNode, pictures);
  if (!HasTriangles(content)) return conversion;  // points and lines only: nothing to draw
  conversion.content = std::move(content);
  conversion.pictures = std::move(pictures);
  return conversion;
}

}  // namespace mirq
