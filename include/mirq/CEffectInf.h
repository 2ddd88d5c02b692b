// CEffectInf: the host's handle to one open effect.
//
// An effect is a scene of objects in a hierarchy, a list of lights, one camera and a few
// metadata fields. The engine owns the effect and this handle; the handle stays valid until the
// effect is deleted (CMirqInf::DelEffect, ShutdownEffect or DeleteMirq). Every editing member
// marks the project changed, whether it succeeds or not.
#pragma once

#include "mirq/MirqTypes.h"

class CEffectCore;
class CObjectInf;
class CLightInf;
class CCameraInf;

class MIRQ_API CEffectInf {
 public:
  explicit CEffectInf(CEffectCore* core);
  CEffectInf& operator=(const CEffectInf& other);
  CEffectInf(const CEffectInf&) = delete;

  // Objects. A null path makes an empty grouping object; a null parent makes a root.
  CObjectInf* CreateObject(wchar_t* path, CObjectInf* parent);
  long DelObject(CObjectInf* object);  // deletes the object and its whole subtree
  long ShutdownObject();               // deletes every light, every object and the camera
  CObjectInf* GetChild(int index);     // the root object at that position
  int GetChileNum();                   // number of root objects
  int GetNumObject();                  // number of all objects
  long SetChile();
  CObjectInf* CopyObject(CObjectInf* object);  // the copy is always a root

  // Text objects; null when the text cannot be built. A font object has four coloured parts
  // (side walls, their edge bands, backs, fronts) in Arial bold, whatever face is given, and a
  // shape (CObjectInf::SetFontObject). 3D text has one part in the given face and shows
  // %Channel1% .. %Channel10% as the channel's name and %% as %. unused is not read.
  CObjectInf* CreateFontObject(const wchar_t* text, const wchar_t* face, bool oblique, FONT_QUAL quality,
                               wchar_t* unused, CObjectInf* parent);
  CObjectInf* Create3DFontObject(const wchar_t* text, const wchar_t* face, bool oblique, FONT_QUAL quality,
                                 wchar_t* unused, CObjectInf* parent);
  CObjectInf* CreateDefault3DFont(CObjectInf* parent);  // "Test" in 宋体, medium quality
  // A font object from a font file (.ZRF, CObjectInf::SaveFontFile), always a root whatever
  // parent says. Null when the file cannot be opened (message "couldn't open"), is another kind
  // of file, is no font file (message "not zrf file") or is broken; nothing is added then.
  CObjectInf* LoadFontObject(const wchar_t* path, CObjectInf* parent);

  // Replaces the effect's content with an effect file's.
  long ReloadEffectFromFile(const wchar_t* path);
  int GetEffectIndex();
  CCameraInf* GetCamera();

  // Lights.
  unsigned GetLightNum();
  CLightInf* GetLightInf(unsigned index);
  CLightInf* AddLight(const wchar_t* path);  // path of a light file, or null for a default light
  long DeleteLight(CLightInf* light);
  CLightInf* CopyLight(CLightInf* light);
  long SetLightState(int useLights);
  int IsUesLight();

  int IsNewProject();
  int IsProjectChange();

  // Metadata; getters copy into buffers of 260 characters.
  long SetEffectType(const wchar_t* name);
  long GetEffectType(wchar_t* name);
  long SetEffectID(unsigned long id);
  long GetEffectID(unsigned long& id);
  long SetEffectName(const wchar_t* name);
  long GetEffectName(wchar_t* name);
  long SetEffectDescription(const wchar_t* description);
  long GetEffectDescription(wchar_t* description);
  long SetTimeSensitivity(int value);
  long GetTimeSensitivity(int& value);
  long SetSwapWhenOver(int value);
  long GetSwapWhenOver(int& value);
  long SetMoreThanTwoChannels(int value);
  long GetMoreThanTwoChannels(int& value);

 private:
  CEffectCore* core_;
};
