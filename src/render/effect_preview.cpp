#include "render/effect_preview.h"

#include "gfx/device.h"
#include "gfx/gif_encoder.h"
#include "gfx/image_shrink.h"
#include "gfx/render_target.h"
#include "render/frame_renderer.h"
#include "render/render_context.h"
#include "scene/effect_core.h"

namespace mirq {

float PreviewProgress(int frame) {
  float progress = static_cast<float>((frame + 5) * 7.1428);
  if (progress > 100) progress -= 100;
  return progress;
}

std::vector<uint8_t> RenderEffectPreview(RenderContext& context, CEffectCore& effect) {
  gfx::Device* device = context.device();
  if (!device) return {};
  std::string error;
  // Single-sampled: shrinking each frame to a sixth of its size averages more samples per
  // preview pixel than multisampling would add.
  auto target = gfx::RenderTarget::Create({.width = kPreviewRenderSize, .height = kPreviewRenderSize, .noAlpha = true},
                                          &error);
  if (!target) return {};

  std::vector<gfx::Image> frames;
  gfx::Image frame{kPreviewRenderSize, kPreviewRenderSize,
                   std::vector<uint8_t>(static_cast<size_t>(kPreviewRenderSize) * kPreviewRenderSize * 4)};
  device->SetRenderTarget(target.get());
  for (int i = 0; i < kPreviewFrames; ++i) {
    effect.previewRendering = true;
    bool drawn = RenderFrame(context, effect, 0, PreviewProgress(i), 0) == S_OK &&
                 target->Read(frame.rgba.data(), kPreviewRenderSize * 4, &error);
    effect.previewRendering = false;
    if (!drawn) break;
    // The frames are opaque: plain area averaging suits them, at a fraction of a filter's cost.
    frames.push_back(gfx::ShrinkByArea(frame, kPreviewSize, kPreviewSize));
  }
  device->SetRenderTarget(nullptr);
  if (frames.size() != kPreviewFrames) return {};
  return gfx::EncodeAnimatedGif(frames, 0, &error);
}

}  // namespace mirq
