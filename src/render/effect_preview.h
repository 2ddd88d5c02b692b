// The preview of an effect file: fifteen frames of the effect camera's view spread over the
// effect's progress, 60 x 60 pixels each, as one animated GIF with a single colour table.
#pragma once

#include <cstdint>
#include <vector>

class CEffectCore;

namespace mirq {

class RenderContext;

constexpr int kPreviewFrames = 15;
constexpr int kPreviewRenderSize = 320;
constexpr int kPreviewSize = 60;

// The progress 0..100 of preview frame i: a turn around the effect starting a third in.
float PreviewProgress(int frame);

// Empty when the context has no device or the frames cannot be drawn or encoded.
std::vector<uint8_t> RenderEffectPreview(RenderContext& context, CEffectCore& effect);

}  // namespace mirq
