// What an object needs before it is drawn.
#include "scene/material_core.h"
#include "scene/object_core.h"

long CObjectCore::PrepareObject() {
  // The shared object-line effect exists only after the engine's device start-up.
  if (!Context().objectLineEffect()) return E_FAIL;
  if (isNull()) return S_OK;
  if (materials_.empty() && mesh_) {
    materials_.reserve(static_cast<size_t>(materialCount_));
    for (int i = 0; i < materialCount_; ++i) {
      const MeshMaterial& from = mesh_.get()->materials[static_cast<size_t>(i)];
      auto material = std::make_unique<CMaterialCore>(this);
      material->TakeMeshMaterial(from.material, from.name, from.textureName, from.texturePath);
      materials_.push_back(std::move(material));
    }
  }
  if (skinned_) progressTrack_ = &animation_;
  return S_OK;
}
