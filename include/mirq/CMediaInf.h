// CMediaInf: the host's handle to what a material shows: a picture (from a media file or a
// picture path), a live video channel or an animation folder, with the cut-out and the
// animation progress tracks. The material owns it; CMaterialInf::GetMedia hands it out for
// every material that is not a plain colour.
#pragma once

#include <vector>

#include "mirq/MirqFrameFamily.h"
#include "mirq/MirqFxTypes.h"
#include "mirq/MirqMaterialTypes.h"
#include "mirq/MirqMath.h"
#include "mirq/MirqTypes.h"

class CBaseFxInf;
class CMaterialCore;

class MIRQ_API CMediaInf {
 public:
  explicit CMediaInf(CMaterialCore* core);
  CMediaInf& operator=(const CMediaInf& other);
  CMediaInf(const CMediaInf&) = delete;

  // Shows the picture of a media file (.ZRI) named relative to the application folder.
  long LoadMediaFile(const wchar_t* name);
  // Shows the picture at path; the path is kept only when the picture loads.
  long SetTexPath(const wchar_t* path);
  const wchar_t* GetTexPath();
  // Shows the frames of folder; null fails.
  long SetAnimTex(const wchar_t* folder);
  const wchar_t* GetAnimTex();  // null without an animation
  const wchar_t* GetMediaInfName();
  long SetMediaInfName(const wchar_t* name);
  long SetTextureType(TEX_TYPE type);
  int GetTextureType();
  long SetVideoNum(int number);  // 1..10
  int GetVideoNum();

  // Percent cut from each edge: x top, y bottom, z left, w right.
  MIRQ_FRAME_KEYS(CutOut);
  long SetCutOutFramePath(D3DXVECTOR4 cut, int frame);
  long GetCutOutFramePath(D3DXVECTOR4& cut, int frame);
  // The position in the animation, 0..100.
  long DeleteAllTexAnimProFramePath();
  long CreateTexAnimProFrame(int frame);
  long DeleteTexAnimProFrame(int frame);
  long CopyTexAnimProFrame(int frame);
  long PasteTexAnimProFrame(int frame);
  int IsCopyTexAnimProFrame();
  long CheckUpTexAnimProFrame(std::vector<int>& frames);
  MIRQ_FRAME_VALUES(TexAnimProFrame, float);

  // Filters drawn over the picture in order of attachment, at most one of each type:
  // FX_GREY_SHADE and FX_GREY_TRANSIT (FX_EDGE_WIPE is accepted and attaches nothing).
  long AddFilterFx(FX_TYPE type);
  long DeleteFilterFx(FX_TYPE type);
  // The filter's handle at index (a CGreyTransitShapeFxInf for a grey transit); null for a
  // grey shade, which has none, and for an index past the last filter.
  CBaseFxInf* GetFilterFxInf(unsigned index);
  // The grey shade's technique: 0 grey, 1 relief (its embossed edges). E_FAIL without a grey
  // shade or for another mode. Kept by copies, not by files.
  long SetGreyShadeMode(int mode);
  int GetGreyShadeMode();

  CMaterialCore* core() const { return core_; }

 private:
  CMaterialCore* core_;
};
