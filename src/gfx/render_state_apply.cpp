#include "gfx/render_state_apply.h"

#include "gfx/gl_api.h"
#include "gfx/gl_enums.h"

namespace mirq::gfx {
namespace {

void Toggle(GLenum capability, bool on) {
  if (on)
    glEnable(capability);
  else
    glDisable(capability);
}

}  // namespace

void ApplyRenderState(const RenderState& next, const RenderState* previous) {
  const bool all = previous == nullptr;
  if (all || next.blend != previous->blend) {
    const GlBlend blend = GlBlendFactors(next.blend);
    Toggle(GL_BLEND, blend.enabled);
    glBlendFuncSeparate(blend.source, blend.destination, blend.sourceAlpha, blend.destinationAlpha);
  }
  if (all || next.noDepthTest != previous->noDepthTest) Toggle(GL_DEPTH_TEST, !next.noDepthTest);
  if (all || next.noDepthWrite != previous->noDepthWrite) glDepthMask(next.noDepthWrite ? GL_FALSE : GL_TRUE);
  if (all || next.depthFunc != previous->depthFunc) glDepthFunc(GlDepthFunc(next.depthFunc));
  if (all || next.cull != previous->cull) {
    // The device makes clockwise-on-screen the front face, so culling counter-clockwise
    // triangles (Direct3D's default) is culling back faces.
    Toggle(GL_CULL_FACE, next.cull != CullMode::None);
    glCullFace(next.cull == CullMode::Clockwise ? GL_FRONT : GL_BACK);
  }
  if (all || next.fill != previous->fill)
    glPolygonMode(GL_FRONT_AND_BACK, next.fill == FillMode::Wireframe ? GL_LINE : GL_FILL);
  if (all || next.noMultisample != previous->noMultisample) Toggle(GL_MULTISAMPLE, !next.noMultisample);
}

}  // namespace mirq::gfx
