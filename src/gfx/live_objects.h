// Counts of the GL objects the layer has created and not yet deleted, per kind.
// Process-wide on purpose: they outlive every device, so a test can check that a full
// shutdown left nothing behind.
#pragma once

#include <cstddef>

namespace mirq::gfx {

enum class GlObjectKind {
  Context,
  Buffer,
  Texture,
  Renderbuffer,
  Framebuffer,
  VertexArray,
  Sampler,
  Shader,
  Program,
  Count,
};

inline constexpr size_t kGlObjectKindCount = static_cast<size_t>(GlObjectKind::Count);

int LiveGlObjects(GlObjectKind kind);
int LiveGlObjectsTotal();
const char* GlObjectKindName(GlObjectKind kind);

// Called by the code that creates (+1) and deletes (-1) the objects.
void CountGlObject(GlObjectKind kind, int delta);

}  // namespace mirq::gfx
