// What every step of a frame works with: the device and shared resources, the effect and the
// view being drawn, the effect progress and the view and projection in force.
#pragma once

#include "gfx/device.h"
#include "gfx/effect.h"
#include "mirq/MirqMath.h"
#include "render/shared_resources.h"

class CEffectCore;

namespace mirq {

struct FrameContext {
  gfx::Device& device;
  SharedResources& shared;
  CEffectCore& effect;
  int view;        // 0 the effect camera, 1 perspective, 2 side, 3 top
  float progress;  // 0..1
  D3DXMATRIX viewMatrix;
  D3DXMATRIX projection;
  float width, height;  // of the target in pixels
};

// Position and packed colour: the vertices of the editor helpers.
const gfx::VertexLayout& ColorVertexLayout();
// Position, normal, texture coordinate: what "BasicDataVSFragment" reads, from a plain mesh
// vertex or from the start of each skinned one (previews show skinned meshes as stored).
const gfx::VertexLayout& MeshVertexLayout(bool skinnedStride = false);
// Every field of a skinned vertex, for "BasicAnimDataVSFragment".
const gfx::VertexLayout& SkinVertexLayout();

// Draws with a technique of the editor line effect, once per pixel offset, so lines come out
// thicker than one pixel. "g_mWorldViewProjection" and the rest are set by the caller.
struct PixelOffset {
  float x, y;
};
void DrawLines(const FrameContext& frame, const char* technique, std::span<const PixelOffset> offsets,
               const gfx::DrawDesc& draw);

}  // namespace mirq
