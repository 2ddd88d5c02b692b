#include "mirq/CEffectInf.h"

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

CObjectInf* CEffectInf::CreateObject(wchar_t* path, CObjectInf* parent) {
  mirq::MarkProjectChanged();
  return core_->CreateObject(path, parent);
}

long CEffectInf::DelObject(CObjectInf* object) {
  mirq::MarkProjectChanged();
  return core_->DelObject(object);
}

long CEffectInf::ShutdownObject() {
  mirq::MarkProjectChanged();
  return core_->ShutdownObject();
}

CObjectInf* CEffectInf::GetChild(int index) {
  const auto& roots = core_->roots();
  if (index < 0 || static_cast<size_t>(index) >= roots.size()) return nullptr;
  return roots[static_cast<size_t>(index)]->inf();
}

int CEffectInf::GetChileNum() { return static_cast<int>(core_->roots().size()); }
int CEffectInf::GetNumObject() { return static_cast<int>(core_->objects().size()); }
long CEffectInf::SetChile() { return S_OK; }

CObjectInf* CEffectInf::CopyObject(CObjectInf* object) {
  mirq::MarkProjectChanged();
  return core_->CopyObject(object);
}

long CEffectInf::ReloadEffectFromFile(const wchar_t* path) { return mirq::LoadEffectFile(*core_, path); }

int CEffectInf::GetEffectIndex() { return core_->ownIndex; }

CCameraInf* CEffectInf::GetCamera() { return core_->camera() ? core_->camera()->inf() : nullptr; }

unsigned CEffectInf::GetLightNum() { return static_cast<unsigned>(core_->lights().size()); }

CLightInf* CEffectInf::GetLightInf(unsigned index) {
  const auto& lights = core_->lights();
  return index < lights.size() ? lights[index]->inf() : nullptr;
}

CLightInf* CEffectInf::AddLight(const wchar_t* path) {
  mirq::MarkProjectChanged();
  return core_->AddLight(path);
}

long CEffectInf::DeleteLight(CLightInf* light) {
  mirq::MarkProjectChanged();
  return core_->DeleteLight(light);
}

CLightInf* CEffectInf::CopyLight(CLightInf* light) {
  mirq::MarkProjectChanged();
  return core_->CopyLight(light);
}

long CEffectInf::SetLightState(int useLights) {
  mirq::MarkProjectChanged();
  core_->useLights = useLights;
  return S_OK;
}

int CEffectInf::IsUesLight() { return core_->useLights; }
int CEffectInf::IsNewProject() { return core_->newProject; }
int CEffectInf::IsProjectChange() { return mirq::ProjectChanged(); }

long CEffectInf::SetEffectType(const wchar_t* name) {
  mirq::MarkProjectChanged();
  core_->SetCategoryByName(name);
  return S_OK;
}

long CEffectInf::GetEffectType(wchar_t* name) { return core_->CategoryName(name) ? S_OK : E_FAIL; }

long CEffectInf::SetEffectID(unsigned long id) {
  mirq::MarkProjectChanged();
  core_->identifier = static_cast<uint32_t>(id);
  return S_OK;
}

long CEffectInf::GetEffectID(unsigned long& id) {
  id = core_->identifier;
  return S_OK;
}

long CEffectInf::SetEffectName(const wchar_t* name) {
  mirq::MarkProjectChanged();
  core_->setName(name);
  return S_OK;
}

long CEffectInf::GetEffectName(wchar_t* name) {
  CopyToField(name, core_->name(), MIRQ_MAX_PATH);
  return S_OK;
}

long CEffectInf::SetEffectDescription(const wchar_t* description) {
  mirq::MarkProjectChanged();
  core_->setDescription(description);
  return S_OK;
}

long CEffectInf::GetEffectDescription(wchar_t* description) {
  CopyToField(description, core_->description(), MIRQ_MAX_PATH);
  return S_OK;
}

long CEffectInf::SetTimeSensitivity(int value) {
  mirq::MarkProjectChanged();
  core_->timeSensitivity = value;
  return S_OK;
}

long CEffectInf::GetTimeSensitivity(int& value) {
  value = core_->timeSensitivity;
  return S_OK;
}

long CEffectInf::SetSwapWhenOver(int value) {
  mirq::MarkProjectChanged();
  core_->swapWhenOver = value;
  return S_OK;
}

long CEffectInf::GetSwapWhenOver(int& value) {
  value = core_->swapWhenOver;
  return S_OK;
}

long CEffectInf::SetMoreThanTwoChannels(int value) {
  mirq::MarkProjectChanged();
  core_->moreThanTwoChannels = value;
  return S_OK;
}

long CEffectInf::GetMoreThanTwoChannels(int& value) {
  value = core_->moreThanTwoChannels;
  return S_OK;
}
