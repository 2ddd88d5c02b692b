// A part's material in the object program: colours, picture and sampler, texture transform,
// transparency and cut-out, at the frame's progress.
#pragma once

#include "gfx/program.h"
#include "render/frame_context.h"
#include "render/object_uniforms.h"

class CMaterialCore;
class CObjectCore;

namespace mirq {

// Brings every part's colours to the frame's progress; true when any part has a highlight
// (a specular colour other than zero).
bool UpdatePartColours(const FrameContext& frame, CObjectCore& object);

// Draws the picture of every part whose media has filters through its filter chain, at the
// frame's progress. Before the frame's target is drawn into: leaving a multisampled target
// for the work targets would resolve it.
void RunPartFilters(const FrameContext& frame, CObjectCore& object);

// What a part shows at the frame's progress: its material's constants and its picture (as its
// filters left it), with the sampler that picture is drawn through.
struct PartLook {
  D3DXMATRIX textureMatrix;
  float alpha;
  D3DXVECTOR4 ambient, diffuse, specular;
  float specularPower;
  bool useTexture;
  const gfx::Texture* texture;  // null: none to show
  gfx::SamplerDesc sampler;
  D3DXVECTOR4 cutOut;  // texture-coordinate bounds: top, bottom, left, right
};

// The colours must be brought up to date first.
PartLook LookOfPart(const FrameContext& frame, CObjectCore& object, CMaterialCore& material, int part);

// The part's look written into the object program.
void WritePartMaterial(const FrameContext& frame, CObjectCore& object, CMaterialCore& material, int part,
                       gfx::Program& program, const ObjectUniforms& uniforms);

}  // namespace mirq
