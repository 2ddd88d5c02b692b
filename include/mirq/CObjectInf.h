// CObjectInf: the host's handle to one object of an effect (a mesh, a text or an empty
// grouping object). The effect owns the object and this handle.
#pragma once

#include <vector>

#include "mirq/MirqFrameFamily.h"
#include "mirq/MirqFxTypes.h"
#include "mirq/MirqMaterialTypes.h"
#include "mirq/MirqMath.h"
#include "mirq/MirqTransformMembers.h"
#include "mirq/MirqTypes.h"

class CObjectCore;
class CMaterialInf;
class CBaseFxInf;

class MIRQ_API CObjectInf {
 public:
  explicit CObjectInf(CObjectCore* core);
  CObjectInf& operator=(const CObjectInf& other);
  CObjectInf(const CObjectInf&) = delete;

  long SetObjectName(const wchar_t* name);
  const wchar_t* GetObjectName();

  // Moves the object under parent, or to the roots for null; refuses itself and its descendants.
  long SetParent(CObjectInf* parent);
  CObjectInf* GetChild(int index);
  unsigned int GetChileNum();
  int GetParent();  // the parent's index, -1 for a root
  int GetIndex();   // position in the effect's object list
  long DleChild(CObjectInf* child);
  // A copy as CEffectInf::CopyObject makes it; null for an object without a progress track.
  CObjectInf* Copy();

  MIRQ_TRANSFORM_MEMBERS();
  long SetScale(_D3DVECTOR scale, int frame);
  long GetScale(_D3DVECTOR& scale, int frame);
  long CheckUpFrame(std::vector<int>& frames);  // the keys of the path
  // The offset applied before scaling and rotation, keyed like any track.
  MIRQ_FRAME_FAMILY(CentralPos, _D3DVECTOR);

  // Opacity 0..1; values outside are clamped.
  MIRQ_FRAME_KEYS(Alpha);
  MIRQ_FRAME_VALUES(AlphaFrame, float);
  // The progress of skeletal animation (or of a sphere or change effect) in percent 0..100.
  // Every member fails when the object has no such track.
  MIRQ_FRAME_KEYS(AnimProgress);
  MIRQ_FRAME_VALUES(AnimProgressFrame, float);
  // 1: skeletal time follows the AnimProgress track; 0: it follows the effect's progress.
  void SetAnimControl(int control);
  int GetAnimControl();

  // Materials, one per part. An index outside 0..GetNumMaterial() - 1 gives E_FAIL, null or -1.
  int GetNumMaterial();
  CMaterialInf* GetMaterial(int i);
  long LoadMaterialFile(const wchar_t* name, int i);
  long SaveMaterialFile(const wchar_t* name, int i);
  const wchar_t* GetMaterialName(int i);
  const wchar_t* GetTextureName(int i);
  const wchar_t* GetTexturePathName(int i);
  long SetMatName(int i, const wchar_t* name);
  long SetTexName(int i, const wchar_t* name);
  long SetTexPathName(int i, const wchar_t* path);
  long SetMaterialType(int i, MATERIAL_TYPE type, _D3DCOLORVALUE colour, const wchar_t* path, int number);
  int GetMaterialType(int i);
  long SetTextureType(int i, TEX_TYPE type, const wchar_t* path, int number);
  int GetTextureType(int i);  // 0 picture, 1 video, 2 animation
  long SetVideoNum(int i, int number);
  int GetVideoNum(int i);     // 1..10

  // The cut-out of material i: percent cut from the top, bottom, left and right.
  long CreateCutOutFramePath(int i);
  long DeleteCutOutFramePath(int i);
  long DeleteCutOutFrame(int i, int frame);
  long CheckUpCutOutFrame(int i, std::vector<int>& frames);
  // One edge at frame, the other three pinned to their values there; value 0..100.
  long SetTopCutOutFramePath(float value, int i, int frame);
  long SetBottomCutOutFramePath(float value, int i, int frame);
  long SetLeftCutOutFramePath(float value, int i, int frame);
  long SetRightCutOutFramePath(float value, int i, int frame);
  long GetCutOutFramePath(D3DXVECTOR4& cut, int i, int frame);  // x top, y bottom, z left, w right

  // Shape effects, at most one of each type, in order of attachment; the one attached last
  // deforms first. A null object takes none and reports success.
  long AddShapeFx(FX_TYPE type);
  long DeleteShapeFx(FX_TYPE type);
  int GetShapeFxNum();
  // The handle of effect i; null outside the list or for an effect without one (the change).
  CBaseFxInf* GetShapeFxInf(unsigned int i);

  // Selects this object alone in its effect (the camera is deselected too).
  long SetPickOn(bool on);
  long SetRenderFace(RENDER_FACE face);
  void SetLightState(int state);
  int IsUesLight();
  // Objects have no colour of their own (their materials do): always E_FAIL.
  long SetColor(_D3DCOLORVALUE colour, int frame);

  // Text objects (CEffectInf::CreateFontObject, Create3DFontObject). Every member but the
  // getters of values marks the project changed; on an object that is not a text object it
  // fails, except the value getters, which give 0. Strings are cut at 259 characters; getters
  // copy into buffers of 260. The members do not ask which sort a text object was made as:
  // SetText and SetFontQual rebuild it as a font object, the 3D members as 3D text.
  int IsFontObject();  // 1 for a text object
  long SetText(const wchar_t* text);    // null keeps the text
  long Set3DText(const wchar_t* text);  // null keeps the text
  long Get3DText(wchar_t* text);
  long Set3DFontFaceName(const wchar_t* face);
  long Get3DFontFaceName(wchar_t* face);
  long Set3DFontOblique(int oblique);
  long SetFontOblique(int oblique);  // the same as Set3DFontOblique
  long Get3DFontOblique(int& oblique);
  int GetFontOblique();
  long Set3DFontBoldface(int bold);
  long Get3DFontBoldface(int& bold);
  // Refuses a value outside FONT_QUAL and leaves the geometry as it is.
  long SetFontQual(FONT_QUAL quality);
  // The shape of a font object's letters, in em: out moves the caps apart, ext the side walls,
  // dev pushes the walls outward (kept within -0.005 .. 0.15) and bands close the gaps.
  long SetFontObject(float ext, float dev, float out);
  float GetFontExt();
  float GetFontDev();
  float GetFontOut();
  // The object alone as a font file (.ZRF) with a 40 x 40 preview, path relative to the
  // application folder; CEffectInf::LoadFontObject reads it back. On failure the file that was
  // there stays.
  long SaveFontFile(const wchar_t* path);

  CObjectCore* core() const { return core_; }

 private:
  CObjectCore* core_;
  _TREEITEM* item_ = nullptr;
};
