// The picture in the header of a path, material, light or object file: a small scene drawn
// into its own 60 x 60 target with the back buffer's multisampling, encoded as PNG.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/device.h"
#include "gfx/image.h"
#include "render/render_context.h"
#include "render/shared_resources.h"

namespace mirq {

constexpr int kLibraryPreviewSize = 60;
constexpr uint32_t kLibraryPreviewBackground = 0xFF2D32AA;

// Draws into the target, which is current and cleared; false when the scene cannot be drawn.
using PreviewScene = std::function<bool(gfx::Device& device, SharedResources& shared)>;

// The PNG bytes of the scene. Empty when the context has no device yet or drawing fails: files
// are then written with an empty preview, which every reader accepts. The device's render
// target, render state and program are as they were before.
std::vector<uint8_t> RenderLibraryPreview(RenderContext& context, const PreviewScene& scene);
// The scene on a target of width x height, as it was read back; empty on the same failures.
gfx::Image RenderPreviewImage(RenderContext& context, const PreviewScene& scene, int width, int height);

}  // namespace mirq
