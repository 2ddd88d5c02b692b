#include "render/light_preview.h"

#include <array>
#include <cmath>

#include "render/preview_shading.h"
#include "render/preview_target.h"
#include "scene/light_core.h"

namespace mirq {
namespace {

float ValueAtStart(const CFrameCore<float>& track) {
  float value = 0;
  track.GetValue(0, value);
  return value;
}

// The light's own colour and falloff, converted as for objects, placed just in front of the
// quad and shining straight at it, whatever its path says.
LightShaderValues PreviewLight(const CLightCore& light) {
  LightShaderValues values;
  values.count = 1;
  values.type[0] = static_cast<int32_t>(light.type) + 1;
  values.direction[0] = D3DXVECTOR3(0, 0, -1);
  values.position[0] = D3DXVECTOR3(0, 0, -0.75f);
  _ColorDataParams colour;
  light.color.GetValue(0, colour);
  values.color[0] = {static_cast<float>(colour.red) / 255.0f, static_cast<float>(colour.green) / 255.0f,
                     static_cast<float>(colour.blue) / 255.0f, 1.0f};
  values.brightness[0] = ValueAtStart(light.brightness) / 100.0f;
  values.attenuation[0] = ValueAtStart(light.attenuation) / 100.0f;
  values.coneAngle[0] = std::cos(ValueAtStart(light.coneAngle) * D3DX_PI / 180.0f);
  float soft = ValueAtStart(light.coneSoftness);
  values.coneSoft[0] = soft < 1.0f ? 1.0f : soft / 10.0f;
  return values;
}

// 3 x 2 in the plane z = 0, facing -z, as a triangle strip.
constexpr std::array<MeshVertex, 4> kQuad{{
    {-1.5f, 1, 0, 0, 0, -1, 0, 0},
    {1.5f, 1, 0, 0, 0, -1, 1, 0},
    {-1.5f, -1, 0, 0, 0, -1, 0, 1},
    {1.5f, -1, 0, 0, 0, -1, 1, 1},
}};

}  // namespace

std::vector<uint8_t> RenderLightPreview(RenderContext& context, const CLightCore& light) {
  const LightShaderValues values = PreviewLight(light);
  return RenderLibraryPreview(context, [&values](gfx::Device& device, SharedResources& shared) {
    gfx::Program* program = LinkPreviewProgram(shared, "BasicRenderPS");
    if (!program) return false;
    D3DXMATRIX projection, world;
    D3DXMatrixPerspectiveFovLH(&projection, D3DX_PI / 4, 4.0f / 3.0f, 0.1f, 100.0f);
    D3DXMatrixIdentity(&world);
    const PreviewCamera camera = LookAtCamera(D3DXVECTOR3(-3, 0, -3), D3DXVECTOR3(0, 0, 0), projection);
    device.SetProgram(program);
    SetPreviewShading(device, *program, world, camera, {}, values);
    return device.Draw({.primitive = gfx::Primitive::TriangleStrip,
                        .layout = &MeshVertexLayout(),
                        .vertexData = kQuad.data(),
                        .vertexDataBytes = sizeof kQuad,
                        .count = static_cast<uint32_t>(kQuad.size())});
  });
}

}  // namespace mirq
