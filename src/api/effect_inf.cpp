#include "mirq/CEffectInf.h"

#include "api/api_guard.h"
#include "files/effect_file.h"
#include "platform/project_state.h"
#include "platform/text.h"
#include "scene/camera_core.h"
#include "scene/effect_core.h"
#include "scene/light_core.h"
#include "scene/object_core.h"

using mirq::CopyToField;

CEffectInf::CEffectInf(CEffectCore* core) : core_(core) {}

CEffectInf& CEffectInf::operator=(const CEffectInf& other) {
  core_ = other.core_;
  return *this;
}

CObjectInf* CEffectInf::CreateObject(wchar_t* path, CObjectInf* parent) try {
  mirq::MarkProjectChanged();
  return core_->CreateObject(path, parent);
} MIRQ_API_CATCH({})

long CEffectInf::DelObject(CObjectInf* object) try {
  mirq::MarkProjectChanged();
  return core_->DelObject(object);
} MIRQ_API_CATCH(E_FAIL)

long CEffectInf::ShutdownObject() try {
  mirq::MarkProjectChanged();
  return core_->ShutdownObject();
} MIRQ_API_CATCH(E_FAIL)

CObjectInf* CEffectInf::GetChild(int index) try {
  const auto& roots = core_->roots();
  if (index < 0 || static_cast<size_t>(index) >= roots.size()) return nullptr;
  return roots[static_cast<size_t>(index)]->inf();
} MIRQ_API_CATCH({})

int CEffectInf::GetChileNum() try { return static_cast<int>(core_->roots().size()); } MIRQ_API_CATCH({})
int CEffectInf::GetNumObject() try { return static_cast<int>(core_->objects().size()); } MIRQ_API_CATCH({})
long CEffectInf::SetChile() try { return S_OK; } MIRQ_API_CATCH(E_FAIL)

CObjectInf* CEffectInf::CopyObject(CObjectInf* object) try {
  mirq::MarkProjectChanged();
  return core_->CopyObject(object);
} MIRQ_API_CATCH({})

CObjectInf* CEffectInf::CreateFontObject(const wchar_t* text, const wchar_t* face, bool oblique, FONT_QUAL quality,
                                         wchar_t*, CObjectInf* parent) try {
  mirq::MarkProjectChanged();
  return core_->CreateTextObject(true, text, face, oblique, quality, parent);
} MIRQ_API_CATCH({})

CObjectInf* CEffectInf::Create3DFontObject(const wchar_t* text, const wchar_t* face, bool oblique, FONT_QUAL quality,
                                           wchar_t*, CObjectInf* parent) try {
  mirq::MarkProjectChanged();
  return core_->CreateTextObject(false, text, face, oblique, quality, parent);
} MIRQ_API_CATCH({})

CObjectInf* CEffectInf::CreateDefault3DFont(CObjectInf* parent) try {
  mirq::MarkProjectChanged();
  return core_->CreateTextObject(false, L"Test", L"宋体", false, FONT_QUAL_MEDIUM, parent);
} MIRQ_API_CATCH({})

// The parent is not used: a font file's object is always a root.
CObjectInf* CEffectInf::LoadFontObject(const wchar_t* path, CObjectInf*) try {
  mirq::MarkProjectChanged();
  return core_->LoadFontObject(path);
} MIRQ_API_CATCH({})

long CEffectInf::ReloadEffectFromFile(const wchar_t* path) try {
  return mirq::LoadEffectFile(*core_, path);
} MIRQ_API_CATCH(E_FAIL)

int CEffectInf::GetEffectIndex() try { return core_->ownIndex; } MIRQ_API_CATCH({})

CCameraInf* CEffectInf::GetCamera() try {
  return core_->camera() ? core_->camera()->inf() : nullptr;
} MIRQ_API_CATCH({})

unsigned CEffectInf::GetLightNum() try { return static_cast<unsigned>(core_->lights().size()); } MIRQ_API_CATCH({})

CLightInf* CEffectInf::GetLightInf(unsigned index) try {
  const auto& lights = core_->lights();
  return index < lights.size() ? lights[index]->inf() : nullptr;
} MIRQ_API_CATCH({})

CLightInf* CEffectInf::AddLight(const wchar_t* path) try {
  mirq::MarkProjectChanged();
  return core_->AddLight(path);
} MIRQ_API_CATCH({})

long CEffectInf::DeleteLight(CLightInf* light) try {
  mirq::MarkProjectChanged();
  return core_->DeleteLight(light);
} MIRQ_API_CATCH(E_FAIL)

CLightInf* CEffectInf::CopyLight(CLightInf* light) try {
  mirq::MarkProjectChanged();
  return core_->CopyLight(light);
} MIRQ_API_CATCH({})

long CEffectInf::SetLightState(int useLights) try {
  mirq::MarkProjectChanged();
  core_->useLights = useLights;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

int CEffectInf::IsUesLight() try { return core_->useLights; } MIRQ_API_CATCH({})
int CEffectInf::IsNewProject() try { return core_->newProject; } MIRQ_API_CATCH({})
int CEffectInf::IsProjectChange() try { return mirq::ProjectChanged(); } MIRQ_API_CATCH({})

long CEffectInf::SetEffectType(const wchar_t* name) try {
  mirq::MarkProjectChanged();
  core_->SetCategoryByName(name);
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CEffectInf::GetEffectType(wchar_t* name) try {
  return core_->CategoryName(name) ? S_OK : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CEffectInf::SetEffectID(unsigned long id) try {
  mirq::MarkProjectChanged();
  core_->identifier = static_cast<uint32_t>(id);
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CEffectInf::GetEffectID(unsigned long& id) try {
  id = core_->identifier;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CEffectInf::SetEffectName(const wchar_t* name) try {
  mirq::MarkProjectChanged();
  core_->setName(name);
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CEffectInf::GetEffectName(wchar_t* name) try {
  CopyToField(name, core_->name(), MIRQ_MAX_PATH);
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CEffectInf::SetEffectDescription(const wchar_t* description) try {
  mirq::MarkProjectChanged();
  core_->setDescription(description);
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CEffectInf::GetEffectDescription(wchar_t* description) try {
  CopyToField(description, core_->description(), MIRQ_MAX_PATH);
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CEffectInf::SetTimeSensitivity(int value) try {
  mirq::MarkProjectChanged();
  core_->timeSensitivity = value;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CEffectInf::GetTimeSensitivity(int& value) try {
  value = core_->timeSensitivity;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CEffectInf::SetSwapWhenOver(int value) try {
  mirq::MarkProjectChanged();
  core_->swapWhenOver = value;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CEffectInf::GetSwapWhenOver(int& value) try {
  value = core_->swapWhenOver;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CEffectInf::SetMoreThanTwoChannels(int value) try {
  mirq::MarkProjectChanged();
  core_->moreThanTwoChannels = value;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CEffectInf::GetMoreThanTwoChannels(int& value) try {
  value = core_->moreThanTwoChannels;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)
