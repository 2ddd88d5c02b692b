// The two scenes of a transition in memory, and the engine's frame back on OBS's side.
// Without a GPU, llvmpipe keeps every texture in system memory anyway, so the frames cross
// between OBS's context and the engine's as plain copies. With a GPU the same hand-over would
// share the textures instead: the scene textures exported as EGL images (DMA-BUF file
// descriptors, EGL_MESA_image_dma_buf_export) and imported into the engine's context, and the
// engine's frame back the same way, with no copy through memory.
// Used on OBS's graphics thread, inside obs_enter_graphics or a render callback.
#pragma once

#include <obs-module.h>

#include <cstdint>
#include <vector>

namespace mirq_obs {

class SceneFrames {
 public:
  SceneFrames() = default;
  ~SceneFrames();  // call with OBS's graphics entered
  SceneFrames(const SceneFrames&) = delete;
  SceneFrames& operator=(const SceneFrames&) = delete;

  // Maps both scenes; false (nothing mapped) unless each is a cx x cy RGBA8 texture.
  bool Map(gs_texture_t* a, gs_texture_t* b, uint32_t cx, uint32_t cy);
  const uint8_t* pixels(int scene) const { return pixels_[scene]; }
  uint32_t rowBytes(int scene) const { return rowBytes_[scene]; }
  void Unmap();

  // The engine's frame (RGBA8, rows cx * 4 apart) as a texture for OBS to draw.
  gs_texture_t* Upload(const std::vector<uint8_t>& rgba, uint32_t cx, uint32_t cy);

 private:
  gs_stagesurf_t* stages_[2] = {};
  uint8_t* pixels_[2] = {};
  uint32_t rowBytes_[2] = {};
  bool mapped_[2] = {};
  gs_texture_t* frame_ = nullptr;
};

// Draws a texture over cx x cy as it is: its bytes reach the target unconverted, the way the
// scenes' bytes reached the engine.
void DrawUnconverted(gs_texture_t* texture, uint32_t cx, uint32_t cy);

}  // namespace mirq_obs
