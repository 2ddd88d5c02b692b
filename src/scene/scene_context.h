// What scene objects need from the engine they belong to: the language of default names, the
// progress of the last frame, the device, the caches every effect shares (meshes, media,
// glyphs), the programs objects link and the previews of library files. The engine hands it to each effect when the effect
// joins; objects, lights, cameras and materials reach it through their effect.
#pragma once

#include <cstdint>
#include <vector>

#include "mirq/MirqTypes.h"

class CEffectCore;
class CLightCore;
class CMaterialCore;
class CObjectCore;
class CTransformCore;

namespace mirq {

class AnimationCache;
class CategoryTable;
class MeshCache;
namespace text {
class TextMeshBuilder;
}  // namespace text
namespace gfx {
class Device;
class Effect;
class FragmentLibrary;
}  // namespace gfx

class SceneContext {
 public:
  virtual MIRQ_LANGUAGE_TYPE language() const = 0;
  // The progress 0..1 of the last frame rendered; objects made later start there.
  virtual float currentProgress() const = 0;
  // The GL device; null before start-up or without a GL implementation. Buffers and textures
  // are made only while it exists.
  virtual gfx::Device* device() const = 0;
  bool HasDevice() const { return device() != nullptr; }
  // The viewport the effect camera projects onto.
  virtual uint32_t width() const = 0;
  virtual uint32_t height() const = 0;

  virtual AnimationCache& animations() = 0;
  virtual MeshCache& meshes() = 0;
  virtual const CategoryTable& categories() const = 0;
  // Text meshes, with the glyph shapes every text object of every effect shares.
  virtual text::TextMeshBuilder& textMeshes() = 0;
  // Object programs are linked from these; null before the device's start-up.
  virtual gfx::FragmentLibrary* fragments() = 0;
  virtual gfx::Effect* objectLineEffect() = 0;

  // Previews drawn by the renderer for the files that carry them: PNG bytes for library files,
  // GIF bytes for effects; empty without a device.
  virtual std::vector<uint8_t> LightPreview(const CLightCore& light) = 0;
  virtual std::vector<uint8_t> MaterialPreview(const CMaterialCore& material) = 0;
  virtual std::vector<uint8_t> PathPreview(const CTransformCore& path) = 0;
  virtual std::vector<uint8_t> EffectPreview(CEffectCore& effect) = 0;
  // The 40 x 40 thumbnail of a font file.
  virtual std::vector<uint8_t> FontPreview(const CObjectCore& object) = 0;

  // Things made outside any engine's effect (a scratch effect, a material without an owner)
  // use the context the process's engine installs here; before any engine exists, one with
  // no device, English names and caches of its own.
  static SceneContext& Detached();
  // Installs context unless another is installed; Uninstall clears it only if it is context.
  static void InstallDetached(SceneContext* context);
  static void UninstallDetached(const SceneContext* context);

 protected:
  ~SceneContext() = default;
};

}  // namespace mirq
