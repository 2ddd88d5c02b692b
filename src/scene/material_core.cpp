// The material's state, its type rules and what drawing asks of it.
#include "scene/material_core.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "mirq/CMaterialInf.h"
#include "mirq/CMediaInf.h"
#include "scene/animation_cache.h"
#include "scene/media_file.h"
#include "scene/object_core.h"
#include "scene/texture_image.h"

namespace {

// A channel 0..1 as 0..255, truncated; values off that range (or NaN) are pinned to its ends.
uint32_t ScaledChannel(float channel) {
  const float scaled = channel * 255;
  if (!(scaled > 0)) return 0;
  return scaled >= 255 ? 255u : static_cast<uint32_t>(scaled);
}

_ColorDataParams ScaledColour(const _D3DCOLORVALUE& colour) {
  return {ScaledChannel(colour.r), ScaledChannel(colour.g), ScaledChannel(colour.b)};
}

// A colour that cannot be evaluated counts as black; alpha is always 0.
_D3DCOLORVALUE ColourAt(const CFrameCore<_ColorDataParams>& track, float progress) {
  _ColorDataParams value;
  if (track.GetValue(progress, value) != 0) value = {};
  auto channel = [](uint32_t c) { return static_cast<float>(std::min(c, 255u) / 255.0); };
  return {channel(value.red), channel(value.green), channel(value.blue), 0.0f};
}

// The media name of a media file path: after the last '/' (else '\'), up to the last '.'.
bool MediaName(const std::wstring& path, std::wstring& name) {
  size_t separator = path.rfind(L'/');
  if (separator == std::wstring::npos) separator = path.rfind(L'\\');
  size_t dot = path.rfind(L'.');
  if (separator == std::wstring::npos || dot == std::wstring::npos || dot < separator) return false;
  name = path.substr(separator + 1, dot - separator - 1);
  return true;
}

}  // namespace

CMaterialCore::CMaterialCore(CObjectCore* owner)
    : owner_(owner), inf_(this), media_(this) {
  animationProgress.SetClamp(0, 100);
  alpha.SetClamp(0, 1);
  power.SetClamp(0, 255);
}

CMaterialCore::~CMaterialCore() { LeaveAnimation(); }

CMediaInf* CMaterialCore::media() const { return materialType_ == MATERIAL_COLOR ? nullptr : &media_; }

void CMaterialCore::setMaterialName(const wchar_t* name) { materialName_.assign(name); }
void CMaterialCore::setTextureName(const wchar_t* name) { textureName_.assign(name); }

TEX_TYPE CMaterialCore::textureType() const {
  return textureType_ == TEX_PICTURE || textureType_ == TEX_VIDEO ? textureType_ : TEX_ANIMATION;
}

const wchar_t* CMaterialCore::animationFolder() const { return animation_ ? animation_->folder : nullptr; }

void CMaterialCore::TakeMeshMaterial(const D3DMATERIAL9& material, const wchar_t* name, const wchar_t* textureName,
                                     const wchar_t* texturePath) {
  current_ = material;
  materialFlag_ = 1;
  TakeStaticValues(material);
  setMaterialName(name);
  setTextureName(textureName);
  texturePath_.assign(texturePath);
}

void CMaterialCore::TakeStaticValues(const D3DMATERIAL9& material) {
  baseColor.SetStaticValue(ScaledColour(material.Diffuse));
  emissiveColor.SetStaticValue(ScaledColour(material.Emissive));
  specularColor.SetStaticValue(ScaledColour(material.Specular));
  power.SetStaticValue(material.Power);
}

void CMaterialCore::CopyFrom(const CMaterialCore& source) {
  if (!owner_) owner_ = source.owner_;
  materialType_ = source.materialType_;
  textureType_ = source.textureType_;
  videoNumber_ = source.videoNumber_;
  materialFlag_ = source.materialFlag_;
  texturePathFlag_ = source.texturePathFlag_;
  current_ = source.current_;
  readMaterial_ = source.readMaterial_;
  materialName_ = source.materialName_;
  textureName_ = source.textureName_;
  texturePath_ = source.texturePath_;
  animationReserved = source.animationReserved;
  keptRecords_ = source.keptRecords_;
  animationProgress.AssignTrack(source.animationProgress);
  cutOut.AssignTrack(source.cutOut);
  baseColor.AssignTrack(source.baseColor);
  emissiveColor.AssignTrack(source.emissiveColor);
  specularColor.AssignTrack(source.specularColor);
  alpha.AssignTrack(source.alpha);
  power.AssignTrack(source.power);
  cutOutBounds_ = source.cutOutBounds_;
  // A copied object draws its faces as the original does.
  renderFace = source.renderFace;
  LoadOwnTexture(texturePath_.c_str());
  // A picture read from an effect file may exist nowhere else: take its bytes along.
  if (!texture_ && materialType_ == MATERIAL_TEXTURE && !source.embeddedMedia_.empty()) {
    embeddedMedia_ = source.embeddedMedia_;
    LoadOwnTextureFromMemory();
  }
  LeaveAnimation();
  if (materialType_ == MATERIAL_ANIMATION && source.animation_) ShowAnimation(source.animation_->folder);
  CopyFiltersFrom(source);
}

long CMaterialCore::SetMaterialType(MATERIAL_TYPE type) {
  if (type != materialType_) DropEmbeddedMedia();
  switch (type) {
    case MATERIAL_COLOR:
      materialType_ = MATERIAL_COLOR;
      break;
    case MATERIAL_TEXTURE:
      materialType_ = MATERIAL_TEXTURE;
      textureType_ = TEX_PICTURE;
      break;
    case MATERIAL_VIDEO:
      materialType_ = MATERIAL_VIDEO;
      textureType_ = TEX_VIDEO;
      break;
    default:
      break;
  }
  return 0;
}

long CMaterialCore::SetMaterialType(MATERIAL_TYPE type, const _D3DCOLORVALUE& colour, const wchar_t* path,
                                    int number) {
  DropEmbeddedMedia();
  switch (type) {
    case MATERIAL_COLOR:
      current_.Diffuse = colour;
      current_.Ambient = colour;
      materialType_ = MATERIAL_COLOR;
      break;
    case MATERIAL_TEXTURE:
      SetTextureType(TEX_PICTURE, path, number);
      break;
    case MATERIAL_ANIMATION:
      SetTextureType(TEX_ANIMATION, path, number);
      break;
    default:
      SetTextureType(TEX_VIDEO, path, number);
      break;
  }
  return 0;
}

long CMaterialCore::SetTextureType(TEX_TYPE type) {
  if (type != textureType_) DropEmbeddedMedia();
  if (type == TEX_PICTURE)
    materialType_ = MATERIAL_TEXTURE;
  else if (type == TEX_VIDEO)
    materialType_ = MATERIAL_VIDEO;
  else if (type == TEX_ANIMATION)
    materialType_ = MATERIAL_ANIMATION;
  textureType_ = type;
  return 0;
}

long CMaterialCore::SetTextureType(TEX_TYPE type, const wchar_t* path, int number) {
  DropEmbeddedMedia();
  if (type == TEX_VIDEO) {
    if (number >= 0 && number < kVideoChannels) {
      materialType_ = MATERIAL_VIDEO;
      videoNumber_ = number;
    }
    textureType_ = TEX_VIDEO;
    return 0;
  }
  if (type == TEX_ANIMATION) {
    materialType_ = MATERIAL_ANIMATION;
    textureType_ = TEX_ANIMATION;
    return 0;
  }
  if (type != TEX_PICTURE) return 0;
  if (!path) {
    textureType_ = TEX_PICTURE;
    return 0;
  }
  std::wstring picture;
  std::wstring name;
  if (!mirq::ReadMediaFile(path, picture) || !MediaName(path, name)) return E_FAIL;
  setTextureName(name.c_str());
  texturePath_.assign(picture);
  texturePathFlag_ = 1;
  materialType_ = MATERIAL_TEXTURE;
  textureType_ = TEX_PICTURE;
  LoadOwnTexture(texturePath_.c_str());
  return 0;
}

long CMaterialCore::SetVideoNum(int channel) {
  DropEmbeddedMedia();
  if (channel < 1 || channel > kVideoChannels) return E_FAIL;
  videoNumber_ = channel - 1;
  materialType_ = MATERIAL_VIDEO;
  textureType_ = TEX_VIDEO;
  return 0;
}

long CMaterialCore::SetTexPath(const wchar_t* path) {
  DropEmbeddedMedia();
  materialType_ = MATERIAL_TEXTURE;
  textureType_ = TEX_PICTURE;
  texturePathFlag_ = 1;
  LoadOwnTexture(path);
  if (texture_) texturePath_.assign(path);
  return 0;
}

long CMaterialCore::SetTexPathName(const wchar_t* path) {
  // Embedded bytes of the old picture would otherwise be saved in place of the new one.
  DropEmbeddedMedia();
  texturePath_.assign(path);
  LoadOwnTexture(texturePath_.c_str());
  return 0;
}

long CMaterialCore::SetAnimTex(const wchar_t* folder) {
  DropEmbeddedMedia();
  if (!folder) return E_FAIL;
  if (animation_ && std::wcscmp(animation_->folder, folder) == 0) return 0;
  materialType_ = MATERIAL_ANIMATION;
  LeaveAnimation();
  ShowAnimation(folder);
  return 0;
}

void CMaterialCore::LoadOwnTexture(const wchar_t* path) {
  texture_.reset();
  if (path && *path) texture_ = mirq::MakeTexture(path);
}

void CMaterialCore::LoadOwnTextureFromMemory() {
  texture_.reset();
  if (!embeddedMedia_.empty()) texture_ = mirq::MakeTexture(embeddedMedia_.data(), embeddedMedia_.size());
}

void CMaterialCore::ShowAnimation(const wchar_t* folder) {
  Context().animations().AcquireAnimation(folder, &animation_);
}

void CMaterialCore::LeaveAnimation() {
  if (animation_) Context().animations().ReleaseAnimation(animation_);
  animation_ = nullptr;
}

void CMaterialCore::UpdateMaterial(float progress) {
  TrackedColours& tracked = trackedColours_;
  if (!colourInputs_.Unchanged(baseColor, specularColor, emissiveColor, power)) {
    tracked.diffuse = ColourAt(baseColor, progress);
    tracked.specular = ColourAt(specularColor, progress);
    tracked.emissive = ColourAt(emissiveColor, progress);
    tracked.power = current_.Power;
    power.GetValue(progress, tracked.power);
    colourInputs_.Remember(baseColor, specularColor, emissiveColor, power);
  }
  current_.Diffuse = tracked.diffuse;
  current_.Specular = tracked.specular;
  current_.Emissive = tracked.emissive;
  current_.Power = tracked.power;
}

// The colour tracks hold 0..255, so a colour read from a file goes back with the file's own
// value while its track still holds what that value reads as; the alphas, which no track
// holds, go back as they were read.
D3DMATERIAL9 CMaterialCore::StoredMaterial() const {
  D3DMATERIAL9 stored = current_;
  if (!readMaterial_) return stored;
  auto keep = [](const CFrameCore<_ColorDataParams>& track, const _D3DCOLORVALUE& read, _D3DCOLORVALUE& colour) {
    _ColorDataParams value, readValue = ScaledColour(read);
    const bool unchanged = track.GetValue(0, value) == 0 && value.red == readValue.red &&
                           value.green == readValue.green && value.blue == readValue.blue;
    colour = unchanged ? read : _D3DCOLORVALUE{colour.r, colour.g, colour.b, read.a};
  };
  keep(baseColor, readMaterial_->Diffuse, stored.Diffuse);
  keep(specularColor, readMaterial_->Specular, stored.Specular);
  keep(emissiveColor, readMaterial_->Emissive, stored.Emissive);
  return stored;
}

void CMaterialCore::UpdateCutOut(float progress) {
  if (cutOutInputs_.Unchanged(cutOut)) {
    cutOutBounds_ = trackedCutOut_;
    return;
  }
  _CutOutDataParams cut;
  if (cutOut.GetValue(progress, cut) != 0) return;
  cutOutBounds_ = {cut.top / 100, 1 - cut.bottom / 100, cut.left / 100, 1 - cut.right / 100};
  trackedCutOut_ = cutOutBounds_;
  cutOutInputs_.Remember(cutOut);
}

const mirq::gfx::Texture* CMaterialCore::GetAnimationFrame(float progress) const {
  if (!animation_) return nullptr;
  float value = 0;
  animationProgress.GetValue(progress, value);
  const float fraction = static_cast<float>(value / 100.0);
  const auto index = static_cast<int64_t>(static_cast<float>(animation_->frameCount - 1) * fraction);
  if (index < 0 || index >= static_cast<int64_t>(animation_->frames.size())) return nullptr;
  return animation_->frames[static_cast<size_t>(index)].get();
}

long CMaterialCore::SetTextureMove(const D3DXVECTOR2& offset, int frame) {
  return SetMove(_D3DVECTOR{offset.x, offset.y, 0}, frame);
}

long CMaterialCore::GetTexturePosition(D3DXVECTOR2& offset, int frame) const {
  _D3DVECTOR position{};
  GetPosition(position, frame);
  offset = {position.x, position.y};
  return 0;
}

long CMaterialCore::SetTextureScale(const D3DXVECTOR2& scale, int frame) {
  return SetPathPart(&_TransformDataParams::scale, D3DXVECTOR3(1 / scale.x, 1 / scale.y, 1), frame, false);
}

long CMaterialCore::GetTextureScale(D3DXVECTOR2& scale, int frame) const {
  _D3DVECTOR stored{};
  GetScale(stored, frame);
  scale = {1 / stored.x, 1 / stored.y};
  return 0;
}

mirq::SceneContext& CMaterialCore::Context() const {
  return owner_ ? owner_->Context() : mirq::SceneContext::Detached();
}
