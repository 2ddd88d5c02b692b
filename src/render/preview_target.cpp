#include "render/preview_target.h"

#include <string>

#include "gfx/image.h"
#include "gfx/image_codec.h"
#include "gfx/render_target.h"

namespace mirq {

std::vector<uint8_t> RenderLibraryPreview(RenderContext& context, const PreviewScene& scene) {
  gfx::Device* device = context.device();
  SharedResources* shared = context.resources();
  if (!device || !shared) return {};
  std::string error;
  auto target = gfx::RenderTarget::Create({.width = kLibraryPreviewSize,
                                           .height = kLibraryPreviewSize,
                                           .samples = device->samples(),
                                           .noAlpha = true},
                                          &error);
  if (!target) return {};

  gfx::RenderTarget* previousTarget = device->renderTarget();
  gfx::RenderState previousState = device->renderState();
  gfx::Program* previousProgram = device->program();
  device->SetRenderTarget(target.get());
  device->SetRenderState({});  // opaque, depth test and write, counter-clockwise culled, multisampled
  device->Clear({.argb = kLibraryPreviewBackground});
  gfx::Image picture{kLibraryPreviewSize, kLibraryPreviewSize,
                     std::vector<uint8_t>(static_cast<size_t>(kLibraryPreviewSize) * kLibraryPreviewSize * 4)};
  bool drawn = scene(*device, *shared) && target->Read(picture.rgba.data(), kLibraryPreviewSize * 4, &error);
  device->SetRenderTarget(previousTarget);
  device->SetRenderState(previousState);
  device->SetProgram(previousProgram);
  return drawn ? gfx::EncodePng(picture) : std::vector<uint8_t>{};
}

}  // namespace mirq
