#include "scene_frames.h"

namespace mirq_obs {
namespace {

bool FitsStage(gs_texture_t* texture, uint32_t cx, uint32_t cy) {
  return texture && gs_texture_get_width(texture) == cx && gs_texture_get_height(texture) == cy &&
         gs_texture_get_color_format(texture) == GS_RGBA;
}

}  // namespace

SceneFrames::~SceneFrames() {
  Unmap();
  for (gs_stagesurf_t* stage : stages_) gs_stagesurface_destroy(stage);
  gs_texture_destroy(frame_);
}

bool SceneFrames::Map(gs_texture_t* a, gs_texture_t* b, uint32_t cx, uint32_t cy) {
  gs_texture_t* scenes[2] = {a, b};
  for (gs_texture_t* scene : scenes)
    if (!FitsStage(scene, cx, cy)) return false;
  for (int i = 0; i < 2; ++i) {
    if (stages_[i] && (gs_stagesurface_get_width(stages_[i]) != cx || gs_stagesurface_get_height(stages_[i]) != cy)) {
      gs_stagesurface_destroy(stages_[i]);
      stages_[i] = nullptr;
    }
    if (!stages_[i] && !(stages_[i] = gs_stagesurface_create(cx, cy, GS_RGBA))) return false;
    gs_stage_texture(stages_[i], scenes[i]);
  }
  for (int i = 0; i < 2; ++i) {
    mapped_[i] = gs_stagesurface_map(stages_[i], &pixels_[i], &rowBytes_[i]);
    if (!mapped_[i]) {
      Unmap();
      return false;
    }
  }
  return true;
}

void SceneFrames::Unmap() {
  for (int i = 0; i < 2; ++i)
    if (mapped_[i]) {
      gs_stagesurface_unmap(stages_[i]);
      mapped_[i] = false;
    }
}

gs_texture_t* SceneFrames::Upload(const std::vector<uint8_t>& rgba, uint32_t cx, uint32_t cy) {
  if (frame_ && (gs_texture_get_width(frame_) != cx || gs_texture_get_height(frame_) != cy)) {
    gs_texture_destroy(frame_);
    frame_ = nullptr;
  }
  if (!frame_ && !(frame_ = gs_texture_create(cx, cy, GS_RGBA, 1, nullptr, GS_DYNAMIC))) return nullptr;
  gs_texture_set_image(frame_, rgba.data(), cx * 4, false);
  return frame_;
}

void DrawUnconverted(gs_texture_t* texture, uint32_t cx, uint32_t cy) {
  const bool previous = gs_framebuffer_srgb_enabled();
  gs_enable_framebuffer_srgb(false);
  gs_effect_t* effect = obs_get_base_effect(OBS_EFFECT_DEFAULT);
  gs_effect_set_texture(gs_effect_get_param_by_name(effect, "image"), texture);
  while (gs_effect_loop(effect, "Draw")) gs_draw_sprite(texture, 0, cx, cy);
  gs_enable_framebuffer_srgb(previous);
}

}  // namespace mirq_obs
