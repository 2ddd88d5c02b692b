// The parts of the engine's context that reach into drawing: the shared programs and the
// previews that library files carry.
#include "engine/mirq_core.h"
#include "render/effect_preview.h"
#include "render/light_preview.h"
#include "render/material_preview.h"
#include "render/object_preview.h"
#include "render/path_preview.h"
#include "render/shared_resources.h"

mirq::gfx::FragmentLibrary* CMirqCore::fragments() { return resources_ ? &resources_->fragments() : nullptr; }

mirq::gfx::Effect* CMirqCore::objectLineEffect() { return resources_ ? resources_->objectLineEffect() : nullptr; }

std::vector<uint8_t> CMirqCore::LightPreview(const CLightCore& light) { return mirq::RenderLightPreview(*this, light); }

std::vector<uint8_t> CMirqCore::MaterialPreview(const CMaterialCore& material) {
  return mirq::RenderMaterialPreview(*this, material);
}

std::vector<uint8_t> CMirqCore::PathPreview(const CTransformCore& path) { return mirq::RenderPathPreview(*this, path); }

std::vector<uint8_t> CMirqCore::EffectPreview(CEffectCore& effect) { return mirq::RenderEffectPreview(*this, effect); }

std::vector<uint8_t> CMirqCore::FontPreview(const CObjectCore& object) { return mirq::RenderFontThumbnail(*this, object); }
