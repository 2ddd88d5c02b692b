// CMaterialCore: how one material slot of an object is coloured and textured.
//
// A material shows plain colours, a picture, one of the ten live video channels or an
// animation (a folder of picture frames played over the progress). Its colours, alpha, power,
// cut-out and animation progress are tracks; the inherited path is the texture transform
// (position moves, rotation turns and scale stretches the texture), and its world matrix is the
// texture matrix the drawing passes to the shader.
//
// How an object uses it:
//  - One material per mesh part, made with the object as owner. PrepareObject hands each one
//    its part's mesh material with TakeMeshMaterial; object copies use CopyFrom.
//  - Before drawing at a progress: UpdateMaterial, UpdateCutOut, UpdateMatrices; then the
//    texture source is texture(), GetAnimationFrame(progress) or the signal picture of
//    videoNumber(), by materialType().
//  - Filters: the media's filters (AddFilterFx, at most one per type) change that texture
//    through filterChain() before it is drawn.
//  - Files: SaveMaterialRecord / LoadMaterialRecord (tag 0) inside object and effect files, with
//    CollectMaterialMedia first when the effect file embeds media.
// Textures need the engine's GL context current; nothing else here touches GL.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "anim/constant_inputs.h"
#include "anim/frame_core.h"
#include "fx/base_fx_core.h"
#include "fx/filter_chain.h"
#include "io/binary_file.h"
#include "io/embedded_files.h"
#include "io/kept_records.h"
#include "mirq/CMaterialInf.h"
#include "mirq/CMediaInf.h"
#include "mirq/MirqMaterialTypes.h"
#include "mirq/MirqMath.h"
#include "mirq/MirqRecords.h"
#include "mirq/MirqTypes.h"
#include "platform/field_text.h"
#include "scene/transform_core.h"

class CObjectCore;

namespace mirq {
struct AnimationEntry;
namespace gfx {
class Texture;
}
}  // namespace mirq

// Texture-coordinate bounds of the cut-out: texels with v outside top..bottom or u outside
// left..right are discarded.
struct CutOutBounds {
  float top = 0;
  float bottom = 1;
  float left = 0;
  float right = 1;
};

class CMaterialCore : public CTransformCore {
 public:
  // The tag of the material record among the tagged records of effect and object files.
  static constexpr int32_t kRecordTag = 0;
  static constexpr int kVideoChannels = 10;

  // A picture material without a picture; owner is the object whose slot this is (not owned).
  explicit CMaterialCore(CObjectCore* owner);
  CMaterialCore(const CMaterialCore&) = delete;
  CMaterialCore& operator=(const CMaterialCore&) = delete;
  ~CMaterialCore() override;

  CMaterialInf* inf() const { return &inf_; }
  // The media handle; null for a colour material.
  CMediaInf* media() const;
  CObjectCore* owner() const { return owner_; }
  // The owner's context; the detached one without an owner.
  mirq::SceneContext& Context() const;

  // The slot's material from the mesh: the current material, the static colours and power, and
  // the names and texture path. The texture itself comes with the material record that follows.
  void TakeMeshMaterial(const D3DMATERIAL9& material, const wchar_t* name, const wchar_t* textureName,
                        const wchar_t* texturePath);
  // Everything but the texture transform, which the target keeps.
  void CopyFrom(const CMaterialCore& source);

  // Type rules. Each returns 0 or E_FAIL as the host members do.
  long SetMaterialType(MATERIAL_TYPE type);
  long SetMaterialType(MATERIAL_TYPE type, const _D3DCOLORVALUE& colour, const wchar_t* path, int number);
  long SetTextureType(TEX_TYPE type);
  // TEX_PICTURE with a path reads the media file (.ZRI) at that path.
  long SetTextureType(TEX_TYPE type, const wchar_t* path, int number);
  long LoadMediaFile(const wchar_t* name) { return SetTextureType(TEX_PICTURE, name, 0); }
  // Channel 1..10 as the host counts them.
  long SetVideoNum(int channel);
  // A picture material showing path; the path is kept only if the picture loads.
  long SetTexPath(const wchar_t* path);
  // Keeps path and shows its picture, whether it loads or not; the type stays.
  long SetTexPathName(const wchar_t* path);
  long SetAnimTex(const wchar_t* folder);

  MATERIAL_TYPE materialType() const { return materialType_; }
  // Stored values other than picture and video read as animation.
  TEX_TYPE textureType() const;
  int videoNumber() const { return videoNumber_; }  // channel 0..9
  // The folder of the animation shown; null when there is none.
  const wchar_t* animationFolder() const;
  const mirq::AnimationEntry* animation() const { return animation_; }

  const wchar_t* materialName() const { return materialName_.c_str(); }
  void setMaterialName(const wchar_t* name);
  const wchar_t* textureName() const { return textureName_.c_str(); }
  void setTextureName(const wchar_t* name);
  const wchar_t* texturePath() const { return texturePath_.c_str(); }
  bool hasMaterialFlag() const { return materialFlag_ != 0; }
  bool hasTexturePathFlag() const { return texturePathFlag_ != 0; }
  const std::vector<uint8_t>& embeddedMedia() const { return embeddedMedia_; }

  // Drawing. The current material's diffuse, specular, emissive and power follow the tracks at
  // progress; its ambient colour only changes with SetMaterialType(MATERIAL_COLOR, ...).
  void UpdateMaterial(float progress);
  const D3DMATERIAL9& currentMaterial() const { return current_; }
  // Bounds from the cut-out track at progress; kept as they were when it cannot be evaluated.
  void UpdateCutOut(float progress);
  const CutOutBounds& cutOutBounds() const { return cutOutBounds_; }
  // The picture texture; null when none is loaded.
  const mirq::gfx::Texture* texture() const { return texture_.get(); }
  // The animation frame at progress; null without an animation or for a frame that failed.
  const mirq::gfx::Texture* GetAnimationFrame(float progress) const;

  // The texture transform in the host's 2D terms: the scale is stored as its reciprocal.
  long SetTextureMove(const D3DXVECTOR2& offset, int frame);
  long GetTexturePosition(D3DXVECTOR2& offset, int frame) const;
  long SetTextureScale(const D3DXVECTOR2& scale, int frame);
  long GetTextureScale(D3DXVECTOR2& scale, int frame) const;

  // Filters, in order of attachment. Add and Delete refuse types that are no filter, and Add
  // a type already there; FX_EDGE_WIPE is taken and attaches nothing.
  long AddFilterFx(uint32_t type);
  long DeleteFilterFx(uint32_t type);
  size_t FilterFxCount() const { return filters_.size(); }
  CBaseFxCore* FilterFx(size_t index) const { return index < filters_.size() ? filters_[index].get() : nullptr; }
  std::span<const std::unique_ptr<CBaseFxCore>> filters() const { return filters_; }
  // The grey shade's technique: 0 grey, 1 relief. E_FAIL without a grey shade or for another mode.
  long SetGreyShadeMode(int mode);
  int GreyShadeMode() const;
  mirq::FilterChain& filterChain() { return filterChain_; }

  // Adds this material's media to the list being collected for an embedding save and keeps
  // its position for SaveMaterialRecord.
  long CollectMaterialMedia(mirq::EmbedList& list);
  // The record with its tag; embed is the enclosing file's embed flag.
  long SaveMaterialRecord(mirq::BinaryWriter& out, int embed) const;
  // Starts after the tag. table is the effect file's embedded file table, or null; slot is this
  // material's place in the owner's array (for the mesh's texture path).
  long LoadMaterialRecord(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table, int slot);

  // Material files (.ZRM), named relative to the application folder.
  long SaveMaterialFile(const wchar_t* name);
  long LoadMaterialFile(const wchar_t* name);

  CFrameCore<float> animationProgress{0.0f};  // 0..100
  CFrameCore<_CutOutDataParams> cutOut;       // percent from each edge
  CFrameCore<_ColorDataParams> baseColor;
  CFrameCore<_ColorDataParams> emissiveColor;
  CFrameCore<_ColorDataParams> specularColor;
  CFrameCore<float> alpha{1.0f};  // 0..1; stored and edited, drawing uses the object's alpha
  CFrameCore<float> power{0.0f};  // 0..255
  int animationReserved = 0;
  RENDER_FACE renderFace = RENDER_FRONT;

 private:
  void DropEmbeddedMedia() { embeddedMedia_.clear(); }
  // Static base, emissive and specular colours (x 255) and power from a D3D material.
  void TakeStaticValues(const D3DMATERIAL9& material);
  void LoadOwnTexture(const wchar_t* path);
  void LoadOwnTextureFromMemory();
  void ShowAnimation(const wchar_t* folder);
  void LeaveAnimation();
  long ReadSource(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table, int slot);
  long ReadTaggedRecords(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table, int64_t recordEnd);
  void CollectOwnMedia(mirq::EmbedList& list);
  // After the tag of a filter record: the filter attached with its stored settings, or the
  // record kept for the next save when no filter of this engine takes it. False when it is
  // bad; a second filter of one type is dropped. counted says whether it joined the list.
  bool ReadFilterRecord(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table, int known, bool& counted);
  void CopyFiltersFrom(const CMaterialCore& source);
  void WriteSource(mirq::BinaryWriter& out) const;
  void WriteMaterialFileBody(mirq::BinaryWriter& out) const;
  // The current material as a material file stores it: see material_core.cpp.
  D3DMATERIAL9 StoredMaterial() const;
  void WriteAnimationFields(mirq::BinaryWriter& out) const;

  MATERIAL_TYPE materialType_ = MATERIAL_TEXTURE;
  TEX_TYPE textureType_ = TEX_PICTURE;
  int videoNumber_ = 0;
  uint8_t materialFlag_ = 0;
  uint8_t texturePathFlag_ = 0;
  D3DMATERIAL9 current_{};
  std::optional<D3DMATERIAL9> readMaterial_;  // as the last material file loaded held it
  mirq::FieldText materialName_;
  std::unique_ptr<mirq::gfx::Texture> texture_;
  mirq::FieldText textureName_;
  mirq::FieldText texturePath_;
  mirq::AnimationEntry* animation_ = nullptr;
  CutOutBounds cutOutBounds_;
  // What the colour and cut-out tracks last gave, kept while they are constant: drawing then
  // copies them instead of evaluating the tracks each frame.
  struct TrackedColours {
    _D3DCOLORVALUE diffuse, specular, emissive;
    float power;
  };
  TrackedColours trackedColours_{};
  mirq::ConstantInputs<4> colourInputs_;
  CutOutBounds trackedCutOut_;
  mirq::ConstantInputs<1> cutOutInputs_;
  int mediaIndex_ = -1;
  std::vector<uint8_t> embeddedMedia_;
  mirq::KeptRecords keptRecords_;  // of the material record, for the next save
  std::vector<std::unique_ptr<CBaseFxCore>> filters_;
  mirq::FilterChain filterChain_;
  CObjectCore* owner_;
  // The host's handles: they live as long as the material.
  mutable CMaterialInf inf_;
  mutable CMediaInf media_;
};
