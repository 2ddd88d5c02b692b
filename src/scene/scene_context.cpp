#include "scene/scene_context.h"

#include "scene/animation_cache.h"
#include "scene/category_table.h"
#include "scene/mesh_cache.h"
#include "text/text_mesh_builder.h"

namespace mirq {
namespace {

// Before any engine: nothing can be drawn, names are English, the caches are its own.
class NoEngineContext final : public SceneContext {
 public:
  MIRQ_LANGUAGE_TYPE language() const override { return MIRQ_LANGUAGE_ENGLISH; }
  float currentProgress() const override { return 0; }
  gfx::Device* device() const override { return nullptr; }
  uint32_t width() const override { return 640; }
  uint32_t height() const override { return 480; }
  AnimationCache& animations() override { return animations_; }
  MeshCache& meshes() override { return meshes_; }
  const CategoryTable& categories() const override { return categories_; }
  text::TextMeshBuilder& textMeshes() override { return textMeshes_; }
  gfx::FragmentLibrary* fragments() override { return nullptr; }
  gfx::Effect* objectLineEffect() override { return nullptr; }
  std::vector<uint8_t> LightPreview(const CLightCore&) override { return {}; }
  std::vector<uint8_t> MaterialPreview(const CMaterialCore&) override { return {}; }
  std::vector<uint8_t> PathPreview(const CTransformCore&) override { return {}; }
  std::vector<uint8_t> FontPreview(const CObjectCore&) override { return {}; }
  std::vector<uint8_t> EffectPreview(CEffectCore&) override { return {}; }

 private:
  AnimationCache animations_;
  MeshCache meshes_{*this};
  CategoryTable categories_;
  text::TextMeshBuilder textMeshes_;
};

SceneContext* installed = nullptr;

}  // namespace

SceneContext& SceneContext::Detached() {
  if (installed) return *installed;
  static NoEngineContext none;
  return none;
}

void SceneContext::InstallDetached(SceneContext* context) {
  if (!installed) installed = context;
}

void SceneContext::UninstallDetached(const SceneContext* context) {
  if (installed == context) installed = nullptr;
}

}  // namespace mirq
