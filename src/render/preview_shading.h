// Preview scenes are drawn with the object shading: a program from the shared fragment library
// per pixel entry, and the uniforms of one surface seen by one camera under given lights.
// Previews show whole surfaces: front faces, no cut-out, no texture transform, full alpha and
// no fade at the ends of an effect.
#pragma once

#include "render/frame_context.h"

#include <string_view>

#include "gfx/device.h"
#include "gfx/program.h"
#include "mirq/MirqMath.h"
#include "render/shared_resources.h"
#include "scene/light_shading.h"
#include "scene/mesh_data.h"

class CMaterialCore;

namespace mirq {

// "BasicDataVSFragment", "BasicRenderVSFragment" and the pixel entry; null when they do not link.
gfx::Program* LinkPreviewProgram(SharedResources& shared, std::string_view pixelEntry);

struct PreviewCamera {
  D3DXMATRIX viewProjection;
  D3DXVECTOR3 eye;
};
// Left-handed look-at, then the projection.
PreviewCamera LookAtCamera(const D3DXVECTOR3& eye, const D3DXVECTOR3& at, const D3DXMATRIX& projection,
                           const D3DXVECTOR3& up = D3DXVECTOR3(0, 1, 0));

struct PreviewSurface {
  D3DXVECTOR4 ambient{0, 0, 0, 1};
  D3DXVECTOR4 diffuse{1, 1, 1, 1};
  D3DXVECTOR4 specular{0, 0, 0, 1};
  float power = 0;
  const gfx::Texture* texture = nullptr;  // null: untextured
};

// The picture a material shows at the start of an effect: its own picture (for a mesh part
// whose material names none, the part's meshTexture), the signal picture of its live channel
// or its first animation frame; null for a colour material.
const gfx::Texture* PreviewTexture(const CMaterialCore& material, const SharedResources& shared,
                                   const gfx::Texture* meshTexture = nullptr);

// One directional light; towardsLight points from the surface to the light, as the shaders
// take light directions.
LightShaderValues DirectionalLight(const D3DXVECTOR3& towardsLight, const D3DXVECTOR4& colour);

// The light of material and text previews: one white light twice as bright as usual shining
// along (20, -20, 1), from the upper left and a little from the viewer's side.
LightShaderValues PreviewLight();
// A material under that light: its emissive colour stands in for its ambient colour, and what
// reaches the surface without the light's direction (the emissive colour itself and that
// colour under the scene's and the light's ambient) becomes the shader's ambient term.
PreviewSurface MaterialSurface(const CMaterialCore& material, const SharedResources& shared);

// Writes every uniform the pixel entries read and binds the surface's texture.
void SetPreviewShading(gfx::Device& device, gfx::Program& program, const D3DXMATRIX& world,
                       const PreviewCamera& camera, const PreviewSurface& surface, const LightShaderValues& lights);

}  // namespace mirq
