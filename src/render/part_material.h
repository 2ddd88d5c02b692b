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

// The part's material constants and picture (as its filters left it). The colours must be
// brought up to date first.
void WritePartMaterial(const FrameContext& frame, CObjectCore& object, CMaterialCore& material, int part,
                       gfx::Program& program, const ObjectUniforms& uniforms);

}  // namespace mirq
