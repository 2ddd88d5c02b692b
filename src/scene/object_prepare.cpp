// What an object needs before it is drawn.
#include "gfx/effect.h"
#include "scene/material_core.h"
#include "scene/object_core.h"

namespace {

// A white light from the viewer, for the line effect's lit technique and whatever program reads
// the same names; names a program lacks are ignored.
template <typename Target>
void WriteLightDefaults(Target& target) {
  target.SetVector("g_LightAmbient", D3DXVECTOR4(1, 1, 1, 1));
  target.SetVector("g_LightDiffuse", D3DXVECTOR4(1, 1, 1, 1));
  target.SetVector("g_LightDir", D3DXVECTOR3(0, 0, -1));
}

}  // namespace

long CObjectCore::PrepareObject() {
  // The shared object-line effect exists only after the engine's device start-up.
  mirq::gfx::Effect* lineEffect = Context().objectLineEffect();
  if (!lineEffect) return E_FAIL;
  if (isNull()) return S_OK;
  if (materials_.empty() && mesh_) {
    for (int i = 0; i < materialCount_; ++i) {
      const MeshMaterial& from = mesh_.get()->materials[static_cast<size_t>(i)];
      auto material = std::make_unique<CMaterialCore>(this);
      material->TakeMeshMaterial(from.material, from.name, from.textureName, from.texturePath);
      materials_.push_back(std::move(material));
    }
  }
  WriteLightDefaults(*lineEffect);
  if (program_) WriteLightDefaults(*program_);
  if (skinned_) progressTrack_ = &animation_;
  return S_OK;
}
