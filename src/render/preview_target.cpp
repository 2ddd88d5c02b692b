#include "render/preview_target.h"

#include <string>

#include "gfx/image.h"
#include "gfx/image_codec.h"
#include "gfx/render_target.h"

namespace mirq {

gfx::Image RenderPreviewImage(RenderContext& context, const PreviewScene& scene, int width, int height) {
  gfx::Device* device = context.device();
  SharedResources* shared = context.resources();
  if (!device || !shared || width < 1 || height < 1) return {};
  std::string error;
  auto target = gfx::RenderTarget::Create(
      {.width = width, .height = height, .samples = device->samples(), .noAlpha = true}, &error);
  if (!target) return {};

  gfx::RenderTarget* previousTarget = device->renderTarget();
  gfx::RenderState previousState = device->renderState();
  gfx::Program* previousProgram = device->program();
  device->SetRenderTarget(target.get());
  device->SetRenderState({});  // opaque, depth test and write, counter-clockwise culled, multisampled
  device->Clear({.argb = kLibraryPreviewBackground});
  gfx::Image picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
  const bool drawn = scene(*device, *shared) && target->Read(picture.rgba.data(), static_cast<uint32_t>(width) * 4, &error);
  device->SetRenderTarget(previousTarget);
  device->SetRenderState(previousState);
  device->SetProgram(previousProgram);
  return drawn ? picture : gfx::Image{};
}

std::vector<uint8_t> RenderLibraryPreview(RenderContext& context, const PreviewScene& scene) {
  const gfx::Image picture = RenderPreviewImage(context, scene, kLibraryPreviewSize, kLibraryPreviewSize);
  return picture.rgba.empty() ? std::vector<uint8_t>{} : gfx::EncodePng(picture);
}

}  // namespace mirq
