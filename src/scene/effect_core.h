// CEffectCore: one open effect — its objects in a hierarchy, its lights, its camera and its
// metadata. The engine owns effects; each effect owns everything in it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "io/binary_file.h"
#include "io/embedded_files.h"
#include "io/kept_records.h"
#include "mirq/CEffectInf.h"
#include "mirq/MirqTypes.h"
#include "platform/field_text.h"
#include "scene/scene_context.h"

class CObjectCore;
class CLightCore;
class CCameraCore;

namespace mirq::gfx {
class Device;
}

class CEffectCore {
 public:
  CEffectCore();
  CEffectCore(const CEffectCore&) = delete;
  CEffectCore& operator=(const CEffectCore&) = delete;
  ~CEffectCore();

  CEffectInf* inf() const { return inf_.get(); }

  // Joins an engine: takes its context and device and, if the effect has none, a fresh camera.
  void Attach(mirq::SceneContext* context, mirq::gfx::Device* device);

  // Objects. Creation returns the new object's interface, or null when it cannot be built.
  CObjectInf* CreateObject(const wchar_t* path, CObjectInf* parent);
  long DelObject(CObjectInf* object);
  long ShutdownObject();
  CObjectInf* CopyObject(CObjectInf* object);
  // A text object (effect_text_objects.cpp): a font object of four coloured parts, or 3D text
  // of one part. Null when the text cannot be built.
  CObjectInf* CreateTextObject(bool font, const wchar_t* text, const wchar_t* face, bool oblique, FONT_QUAL quality,
                               CObjectInf* parent);
  // A font object from a font file, as a root (font_file.cpp). Null, with the file's message,
  // when it cannot be opened or is no font file, and null without one for a broken body or
  // effect record; the effect then holds nothing of it.
  CObjectInf* LoadFontObject(const wchar_t* path);
  // Re-parents object under parent (null: a root); E_FAIL for itself, a descendant or an
  // object of another effect.
  long SetParent(CObjectCore* object, CObjectInf* parent);
  // The object of this effect behind an interface; null for a foreign or stale one.
  CObjectCore* FindObject(CObjectInf* object) const;

  const std::vector<std::unique_ptr<CObjectCore>>& objects() const { return objects_; }
  const std::vector<CObjectCore*>& roots() const { return roots_; }

  // Lights.
  CLightInf* AddLight(const wchar_t* path);
  long DeleteLight(CLightInf* light);
  CLightInf* CopyLight(CLightInf* light);
  const std::vector<std::unique_ptr<CLightCore>>& lights() const { return lights_; }

  CCameraCore* camera() const { return camera_.get(); }
  // The camera, made when the effect has none (an effect being read gets it from its file).
  CCameraCore& EnsureCamera();
  // A light record from an effect file, appended as a new light; E_FAIL keeps no light.
  long ReadLightRecord(mirq::BinaryReader& in);
  // An object record from an effect file, appended unlinked; E_FAIL keeps no object.
  long ReadObjectRecord(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table);
  // Parents, children and roots from the indices the records stored. Indices outside the list,
  // an object as its own parent and cycles leave the object a root; a child listed by an
  // object that is not its parent is not linked there.
  void LinkHierarchy();
  // The engine's context once attached; before that, the detached one.
  mirq::SceneContext& context() const { return context_ ? *context_ : mirq::SceneContext::Detached(); }
  mirq::gfx::Device* device() const { return device_; }

  // Brings the effect to a progress 0..1: the camera, every object's path and alpha, then the
  // world matrices down the hierarchy from each root.
  void Evaluate(float progress);

  // Category by name in either language; a name outside the table leaves the category as it was.
  void SetCategoryByName(const wchar_t* name);
  bool CategoryName(wchar_t* name) const;

  const wchar_t* name() const { return name_.c_str(); }
  void setName(const wchar_t* name);
  const wchar_t* description() const { return description_.c_str(); }
  void setDescription(const wchar_t* description);

  int ownIndex = -1;
  int useLights = 1;
  int32_t category = 8;  // "3D"
  uint32_t identifier = 0;
  int timeSensitivity = 1;
  int swapWhenOver = 1;
  int moreThanTwoChannels = 0;
  int newProject = 0;
  bool previewRendering = false;
  // Top-level records of the file the effect was loaded from that no reader took.
  mirq::KeptRecords keptRecords;

 private:
  // Places a new object in the hierarchy and appends it; null when the parent is not ours.
  CObjectInf* Link(std::unique_ptr<CObjectCore> object, CObjectInf* parent);
  void Renumber();
  // Matrices, alpha and vertices of a new object at the engine's current progress.
  void BringToCurrentProgress(CObjectCore& object) const;
  // A text object not yet linked, at the engine's current progress; a font object with its
  // font effect. Null when the text cannot be built.
  std::unique_ptr<CObjectCore> NewTextObject(bool font, const wchar_t* text, const wchar_t* face, bool oblique,
                                             FONT_QUAL quality);
  // How many objects have names that begin with prefix.
  int CountNamesBeginning(const std::wstring& prefix) const;

  std::vector<std::unique_ptr<CObjectCore>> objects_;
  std::vector<CObjectCore*> roots_;
  std::vector<CObjectCore*> composing_;  // scratch for Evaluate
  std::vector<std::unique_ptr<CLightCore>> lights_;
  std::unique_ptr<CCameraCore> camera_;
  mirq::SceneContext* context_ = nullptr;
  mirq::gfx::Device* device_ = nullptr;
  mirq::FieldText name_;
  mirq::FieldText description_;
  std::unique_ptr<CEffectInf> inf_;
};
