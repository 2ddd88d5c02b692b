#include "render/part_material.h"

#include <span>

#include "gfx/render_target.h"
#include "render/shared_resources.h"
#include "render/magnification_cache.h"
#include "scene/material_core.h"
#include "scene/mesh_data.h"
#include "scene/object_core.h"

namespace mirq {
namespace {

D3DXVECTOR4 Vector(const _D3DCOLORVALUE& c) { return D3DXVECTOR4(c.r, c.g, c.b, c.a); }

// The picture a part shows, by its material's type; null when there is none to show.
const gfx::Texture* TextureOf(const FrameContext& frame, const CObjectCore& object, const CMaterialCore& material,
                              int part, bool& useTexture) {
  useTexture = true;
  switch (material.materialType()) {
    case MATERIAL_TEXTURE: {
      const CMeshData* mesh = object.mesh();
      const gfx::Texture* picture =
          material.hasTexturePathFlag() ? material.texture()
          : mesh && part < mesh->partCount() ? mesh->materials[static_cast<size_t>(part)].texture.get()
                                             : nullptr;
      // A picture material without a picture (a new text object's) shows its colours.
      if (picture) return picture;
      break;
    }
    case MATERIAL_VIDEO: return frame.shared.channelPicture(material.videoNumber());
    case MATERIAL_ANIMATION:
      if (material.animation()) return material.GetAnimationFrame(frame.progress);
      break;
    default: break;
  }
  useTexture = false;
  return nullptr;
}

struct PartColours {
  D3DMATERIAL9 material;
  _D3DCOLORVALUE ambient;
};

// The material's current colours, or the mesh's own for a material that has none.
PartColours ColoursOf(const CObjectCore& object, const CMaterialCore& material, int part) {
  PartColours colours{material.currentMaterial(), material.currentMaterial().Emissive};
  if (!material.hasMaterialFlag() && object.mesh() && part < object.mesh()->partCount()) {
    colours.material = object.mesh()->materials[static_cast<size_t>(part)].material;
    colours.ambient = colours.material.Ambient;
  }
  return colours;
}

// The vertices a part draws, as the CPU holds them; empty when it holds none or they are
// skinned on the GPU.
std::span<const MeshVertex> StoredVertices(const CObjectCore& object, int part) {
  if (object.isSkinned()) return {};
  const size_t i = static_cast<size_t>(part);
  if (object.kind() == CObjectCore::kTextKind)
    return i < object.workingParts().size() ? std::span<const MeshVertex>(object.workingParts()[i].plain)
                                            : std::span<const MeshVertex>();
  const CMeshData* mesh = object.mesh();
  if (!mesh || part >= mesh->partCount()) return {};
  const MeshPart& stored = mesh->parts[i];
  if (stored.plain.size() != static_cast<size_t>(stored.vertexCount)) return {};
  return stored.plain;
}

// Anisotropic filtering and mip levels are for minified pictures: one magnified everywhere
// shows level 0 through the linear magnification filter whatever they say. Software
// rasterisers otherwise work both out for every pixel.
gfx::SamplerDesc SamplerFor(const FrameContext& frame, const CObjectCore& object, const CMaterialCore& material,
                            int part, const gfx::Texture* texture) {
  gfx::SamplerDesc sampler{.filter = gfx::TextureFilter::Linear, .address = gfx::TextureAddress::Border,
                           .borderArgb = 0, .maxAnisotropy = kObjectSampler.maxAnisotropy};
  const std::span<const MeshVertex> vertices = StoredVertices(object, part);
  if (!texture || vertices.empty()) return sampler;
  const gfx::RenderTarget& target = *frame.device.renderTarget();
  const TextureOnScreen view{object.WorldMatrix() * frame.viewMatrix,
                             frame.projection,
                             material.WorldMatrix(),
                             static_cast<float>(target.width()),
                             static_cast<float>(target.height()),
                             static_cast<float>(texture->width()),
                             static_cast<float>(texture->height())};
  if (frame.shared.magnification().ShowsMagnified(&material, vertices, view)) {
    sampler.maxAnisotropy = 1;
    sampler.levelZeroOnly = true;
  }
  return sampler;
}

}  // namespace

void RunPartFilters(const FrameContext& frame, CObjectCore& object) {
  for (int part = 0; part < object.materialCount(); ++part) {
    CMaterialCore* material = object.Material(part);
    if (!material || material->FilterFxCount() == 0) continue;
    bool useTexture = false;
    const gfx::Texture* picture = TextureOf(frame, object, *material, part, useTexture);
    material->filterChain().Run(frame.device, frame.shared, material->filters(), picture, frame.progress);
  }
}

bool UpdatePartColours(const FrameContext& frame, CObjectCore& object) {
  bool specular = false;
  for (int part = 0; part < object.materialCount(); ++part) {
    CMaterialCore* material = object.Material(part);
    if (!material) continue;
    material->UpdateMaterial(frame.progress);
    const _D3DCOLORVALUE& s = ColoursOf(object, *material, part).material.Specular;
    specular = specular || s.r != 0 || s.g != 0 || s.b != 0 || s.a != 0;
  }
  return specular;
}

PartLook LookOfPart(const FrameContext& frame, CObjectCore& object, CMaterialCore& material, int part) {
  const float p = frame.progress;
  material.UpdateMatrices(p);
  material.UpdateCutOut(p);
  PartLook look{};
  look.textureMatrix = material.WorldMatrix();
  // Editor views show unselected objects half transparent.
  look.alpha = object.currentAlpha();
  if (frame.view != 0 && !object.selected) look.alpha *= 0.5f;
  const PartColours colours = ColoursOf(object, material, part);
  look.ambient = Vector(colours.ambient);
  look.diffuse = Vector(colours.material.Diffuse);
  look.specular = Vector(colours.material.Specular);
  look.specularPower = colours.material.Power;
  look.texture = TextureOf(frame, object, material, part, look.useTexture);
  if (material.FilterFxCount() != 0) look.texture = material.filterChain().Apply(look.texture);
  look.sampler = SamplerFor(frame, object, material, part, look.texture);
  const CutOutBounds& bounds = material.cutOutBounds();
  look.cutOut = D3DXVECTOR4(bounds.top, bounds.bottom, bounds.left, bounds.right);
  return look;
}

void WritePartMaterial(const FrameContext& frame, CObjectCore& object, CMaterialCore& material, int part,
                       gfx::Program& program, const ObjectUniforms& u) {
  const PartLook look = LookOfPart(frame, object, material, part);
  program.SetMatrix(u.materialWorld, look.textureMatrix);
  program.SetFloat(u.alpha, look.alpha);
  program.SetVector(u.ambient, look.ambient);
  program.SetVector(u.diffuse, look.diffuse);
  program.SetVector(u.specular, look.specular);
  program.SetFloat(u.specularPower, look.specularPower);
  program.SetBool(u.useTexture, look.useTexture);
  if (u.textureUnit >= 0) frame.device.SetTexture(u.textureUnit, look.texture, look.sampler);
  program.SetVector(u.cutOut, look.cutOut);
}

}  // namespace mirq
