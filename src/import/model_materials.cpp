#include "import/model_materials.h"

#include "platform/text.h"

namespace mirq {
namespace {

_D3DCOLORVALUE ColourOf(const aiMaterial& material, const char* key, unsigned type, unsigned index) {
  aiColor3D colour(0, 0, 0);
  material.Get(key, type, index, colour);
  return {colour.r, colour.g, colour.b, 1.0f};
}

void ConvertColours(const aiMaterial& material, D3DMATERIAL9& out) {
  // Lambert surfaces of FBX files come without a shading model; glTF's physically based ones
  // are taken as Lambert surfaces of their base colour.
  int shading = aiShadingMode_Gouraud;
  material.Get(AI_MATKEY_SHADING_MODEL, shading);
  const bool lambert =
      shading == aiShadingMode_Gouraud || shading == aiShadingMode_Flat || shading == aiShadingMode_PBR_BRDF;
  const bool phong = shading == aiShadingMode_Phong || shading == aiShadingMode_Blinn;
  if (!lambert && !phong) return;
  out.Diffuse = ColourOf(material, AI_MATKEY_COLOR_DIFFUSE);
  out.Ambient = ColourOf(material, AI_MATKEY_COLOR_AMBIENT);
  out.Emissive = ColourOf(material, AI_MATKEY_COLOR_EMISSIVE);
  out.Specular = {0, 0, 0, 1};
  out.Power = 0;
  if (!phong) return;
  out.Specular = ColourOf(material, AI_MATKEY_COLOR_SPECULAR);
  float shininess = 0;
  if (material.Get(AI_MATKEY_SHININESS, shininess) == AI_SUCCESS) out.Power = shininess;
}

}  // namespace

void ConvertMaterial(const ModelSource& model, const aiMaterial& material, ObjectFilePart& part,
                     std::vector<TextureSource>& pictures) {
  aiString name;
  if (material.Get(AI_MATKEY_NAME, name) == AI_SUCCESS) part.materialName = Utf8ToWide(name.C_Str());
  ConvertColours(material, part.material);
  // Every picture is placed; the part shows its colour picture when it has one (a normal or
  // roughness map painted on the surface is never what the model meant), else the last.
  std::wstring colour;
  for (int type = aiTextureType_DIFFUSE; type <= AI_TEXTURE_TYPE_MAX; ++type) {
    const aiTextureType kind = static_cast<aiTextureType>(type);
    for (unsigned i = 0; i < material.GetTextureCount(kind); ++i) {
      aiString path;
      if (material.GetTexture(kind, i, &path) != AI_SUCCESS) continue;
      std::optional<TextureSource> picture = FindTextureSource(model, path.C_Str());
      if (!picture) continue;
      const std::wstring placed = picture->libraryPath;
      pictures.push_back(std::move(*picture));
      part.texture = placed;
      if (colour.empty() && (kind == aiTextureType_DIFFUSE || kind == aiTextureType_BASE_COLOR)) colour = placed;
    }
  }
  if (!colour.empty()) part.texture = colour;
}

}  // namespace mirq
