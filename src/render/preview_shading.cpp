#include "render/preview_shading.h"

#include "render/object_drawing.h"
#include "scene/material_core.h"

namespace mirq {

gfx::Program* LinkPreviewProgram(SharedResources& shared, std::string_view pixelEntry) {
  const std::string_view fragments[] = {"BasicDataVSFragment", "BasicRenderVSFragment"};
  return shared.fragments().Link(fragments, pixelEntry);
}

PreviewCamera LookAtCamera(const D3DXVECTOR3& eye, const D3DXVECTOR3& at, const D3DXMATRIX& projection,
                           const D3DXVECTOR3& up) {
  D3DXMATRIX view;
  D3DXMatrixLookAtLH(&view, &eye, &at, &up);
  return {view * projection, eye};
}

const gfx::Texture* PreviewTexture(const CMaterialCore& material, const SharedResources& shared,
                                   const gfx::Texture* meshTexture) {
  switch (material.materialType()) {
    case MATERIAL_TEXTURE:
      return material.hasTexturePathFlag() || !meshTexture ? material.texture() : meshTexture;
    case MATERIAL_VIDEO:
      return shared.channelPicture(material.videoNumber());
    case MATERIAL_ANIMATION:
      return material.GetAnimationFrame(0);
    default:
      return nullptr;
  }
}

LightShaderValues DirectionalLight(const D3DXVECTOR3& towardsLight, const D3DXVECTOR4& colour) {
  LightShaderValues lights;
  lights.count = 1;
  lights.type[0] = LIGHT_DIRECTIONAL + 1;
  lights.direction[0] = towardsLight;
  lights.position[0] = D3DXVECTOR3(0, 0, 0);
  lights.color[0] = colour;
  return lights;
}

namespace {

constexpr float kGlobalAmbient = 0x90 / 255.0f;
constexpr float kLightAmbient = 1.0f;
constexpr float kLightDiffuse = 2.0f;

D3DXVECTOR4 Rgba(const _D3DCOLORVALUE& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

LightShaderValues PreviewLight() {
  return DirectionalLight(D3DXVECTOR3(-20, 20, -1), D3DXVECTOR4(kLightDiffuse, kLightDiffuse, kLightDiffuse, 1));
}

PreviewSurface MaterialSurface(const CMaterialCore& material, const SharedResources& shared) {
  const D3DMATERIAL9& m = material.currentMaterial();
  const float ambient = 1.0f + kGlobalAmbient + kLightAmbient;
  return {.ambient = {m.Emissive.r * ambient, m.Emissive.g * ambient, m.Emissive.b * ambient, 1},
          .diffuse = Rgba(m.Diffuse),
          .specular = Rgba(m.Specular),
          .power = m.Power,
          .texture = PreviewTexture(material, shared)};
}

void SetPreviewShading(gfx::Device& device, gfx::Program& program, const D3DXMATRIX& world,
                       const PreviewCamera& camera, const PreviewSurface& surface, const LightShaderValues& lights) {
  D3DXMATRIX identity;
  D3DXMatrixIdentity(&identity);
  program.SetMatrix("g_mWorld", world);
  program.SetMatrix("g_mWorldViewProjection", world * camera.viewProjection);
  program.SetMatrix("g_materialWorld", identity);
  program.SetInt("render_face", 1);
  program.SetFloat("mAlpha", 1.0f);
  program.SetVector("g_CutOut", D3DXVECTOR4(0, 1, 0, 1));
  program.SetBool("useTex", surface.texture != nullptr);
  program.SetVector("g_MaterialAmbientColor", surface.ambient);
  program.SetVector("g_MaterialDiffuseColor", surface.diffuse);
  program.SetVector("g_MaterialSpecularColor", surface.specular);
  program.SetFloat("SpecularPower", surface.power);
  program.SetVector("g_CameraPos", camera.eye);
  program.SetFloat("PSProgress", 1.0f);
  program.SetInt("g_NumLights", lights.count);
  WriteLightArrays(program, ObjectUniforms(program), lights);
  device.SetTexture(program.SamplerUnit("MeshTextureSampler"), surface.texture, kObjectSampler);
}

}  // namespace mirq
