// CMaterialInf: the host's handle to one material of an object: its colours, alpha and power
// tracks, its name, what it shows (colour, picture, live video or animation), the texture
// transform and material files (.ZRM). The object owns the material and this handle; the
// handle stays valid while the object lives.
//
// The texture transform speaks 2D: SetMove moves the texture, SetScale stretches it (stored as
// the reciprocal), SetRotate turns it in degrees. Members that change the material mark the
// project changed, except SetRenderFace, SaveMaterialFile and the Copy members.
#pragma once

#include <vector>

#include "mirq/MirqFrameFamily.h"
#include "mirq/MirqMaterialTypes.h"
#include "mirq/MirqMath.h"
#include "mirq/MirqRecords.h"
#include "mirq/MirqTypes.h"

class CMaterialCore;
class CMediaInf;

class MIRQ_API CMaterialInf {
 public:
  explicit CMaterialInf(CMaterialCore* core);
  CMaterialInf& operator=(const CMaterialInf& other);
  CMaterialInf(const CMaterialInf&) = delete;

  const wchar_t* GetMaterialName();
  long SetMatName(const wchar_t* name);
  const wchar_t* GetTextureName();
  long SetTexName(const wchar_t* name);
  const wchar_t* GetTexturePathName();
  // Shows the picture at path, whatever the material type; a picture that fails leaves none.
  long SetTexPathName(const wchar_t* path);

  int GetMaterialType();
  long SetMaterialType(MATERIAL_TYPE type);
  // MATERIAL_COLOR takes colour as diffuse and ambient colour; the others set the texture type
  // with path (a media file for pictures) and number (a channel 0..9 for video).
  long SetMaterialType(MATERIAL_TYPE type, _D3DCOLORVALUE colour, const wchar_t* path, int number);
  int GetTextureType();
  long SetTextureType(TEX_TYPE type);
  long SetTextureType(TEX_TYPE type, const wchar_t* path, int number);
  int GetVideoNum();            // 1..10
  long SetVideoNum(int number);  // 1..10, else E_FAIL
  // Null for a colour material.
  CMediaInf* GetMedia();
  long SetRenderFace(RENDER_FACE face);
  RENDER_FACE GetRenderFace();
  long SetTexAnimationData(const wchar_t* folder);  // as CMediaInf::SetAnimTex

  long SaveMaterialFile(const wchar_t* name);
  long LoadMaterialFile(const wchar_t* name);

  long SetMove(D3DXVECTOR2 offset, int frame);
  long GetPosition(D3DXVECTOR2& offset, int frame);
  long SetScale(D3DXVECTOR2 scale, int frame);
  long GetScale(D3DXVECTOR2& scale, int frame);
  long SetRotate(_D3DVECTOR degrees, int frame);
  long GetRotate(_D3DVECTOR& degrees, int frame);
  int CreatePathFrame(int frame);
  long DeletePathFrame(int frame);
  long DeleteAllPathFrame();
  long CopyPathFrame(int frame);
  long PastePathFrame(int frame);
  int IsCopyPathFrame();
  long CheckUpPathFrame(std::vector<int>& frames);
  PATH_TYPE GetTransformType();

  // Colours 0..255 per channel as given; alpha clamped to 0..1, power to 0..255.
  MIRQ_FRAME_KEYS(BaseColor);
  MIRQ_FRAME_VALUES(BaseColorFrame, _ColorDataParams);
  MIRQ_FRAME_KEYS(EmissiveColor);
  MIRQ_FRAME_VALUES(EmissiveColorFrame, _ColorDataParams);
  MIRQ_FRAME_KEYS(SpecularColor);
  MIRQ_FRAME_VALUES(SpecularColorFrame, _ColorDataParams);
  MIRQ_FRAME_KEYS(Alpha);
  MIRQ_FRAME_VALUES(AlphaFrame, float);
  MIRQ_FRAME_KEYS(Power);
  MIRQ_FRAME_VALUES(PowerFrame, float);

  CMaterialCore* core() const { return core_; }

 private:
  CMaterialCore* core_;
};
