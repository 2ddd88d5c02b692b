#include "import/model_import.h"

#include "files/object_file_writer.h"
#include "import/fbx_material_layers.h"
#include "import/model_geometry.h"
#include "import/model_materials.h"
#include "import/model_reading.h"
#include "import/skeleton_sampling.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "render/render_context.h"

namespace mirq {
namespace {

std::wstring ObjectPathFor(const std::wstring& modelPath, const std::wstring& folder) {
  std::wstring path = folder;
  if (!path.empty() && path.back() != L'\\' && path.back() != L'/') path += L'\\';
  return path + FileStemOf(modelPath) + L".ZRO";
}

ObjectFileContent ConvertModel(const ModelSource& model, const aiNode& meshNode) {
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
    if (material < scene.mNumMaterials) ConvertMaterial(model, *scene.mMaterials[material], part);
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

long ImportModel(RenderContext& context, const std::wstring& modelPath, const std::wstring& folder) {
  if (modelPath.empty()) return E_FAIL;
  const std::filesystem::path file = ToFsPath(modelPath);
  Assimp::Importer importer;
  const aiScene* scene = ReadModel(importer, file);
  if (!scene) return E_FAIL;
  const aiNode* meshNode = FirstMeshNode(*scene->mRootNode);
  // Assimp pads or cuts a material list that does not fit: the file itself says whether it does.
  if (!meshNode || !FbxMaterialListsFit(file)) return S_OK;
  const ModelSource model{*scene, file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path(),
                          FileStemOf(modelPath)};
  ObjectFileContent content = ConvertModel(model, *meshNode);
  if (!HasTriangles(content)) return S_OK;  // points and lines only: nothing to draw
  WriteObjectFileWithPreview(context, ObjectPathFor(modelPath, folder), content);
  return S_OK;
}

}  // namespace mirq
