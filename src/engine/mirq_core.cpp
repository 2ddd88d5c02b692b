#include "engine/mirq_core.h"

#include <algorithm>

#include "gfx/device.h"
#include "files/effect_file.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "render/shared_resources.h"
#include "platform/project_state.h"
#include "scene/effect_core.h"

CMirqCore::CMirqCore() {
  D3DXMatrixIdentity(&projection_);
  InstallDetached(this);
}

// Effects go before the device, so whatever they hold on it is released while it lives.
CMirqCore::~CMirqCore() {
  effects_.clear();
  UninstallDetached(this);
}

CEffectCore& CMirqCore::AppendEffect() {
  auto effect = std::make_unique<CEffectCore>();
  effect->Attach(this, device_.get());
  effect->ownIndex = static_cast<int>(effects_.size());
  effects_.push_back(std::move(effect));
  return *effects_.back();
}

CEffectCore* CMirqCore::CurrentEffect() const {
  if (currentIndex_ < 0 || currentIndex_ >= EffectCount()) return nullptr;
  return effects_[static_cast<size_t>(currentIndex_)].get();
}

long CMirqCore::NewProject() {
  CEffectCore* effect = CurrentEffect();
  if (!effect) {
    effect = &AppendEffect();
    currentIndex_ = EffectCount() - 1;
  } else {
    // Cleared in place: type, identifier, description and flags stay.
    effect->ShutdownObject();
    effect->Attach(this, device_.get());
  }
  effect->setName(L"New");
  effect->newProject = 1;
  mirq::ClearProjectChanged();
  return S_OK;
}

long CMirqCore::SetRenderEffect(int index) {
  if (index < 0 || index >= EffectCount()) return E_FAIL;
  currentIndex_ = index;
  return S_OK;
}

void CMirqCore::Renumber() {
  for (size_t i = 0; i < effects_.size(); ++i) effects_[i]->ownIndex = static_cast<int>(i);
}

long CMirqCore::DelEffect(CEffectInf* effect) {
  auto found = std::find_if(effects_.begin(), effects_.end(), [&](const auto& e) { return effect && e->inf() == effect; });
  if (found == effects_.end()) return E_FAIL;
  effects_.erase(found);
  if (currentIndex_ >= EffectCount() && EffectCount() > 0) currentIndex_ = EffectCount() - 1;
  Renumber();
  return S_OK;
}

long CMirqCore::LoadEffect(const wchar_t* path) {
  auto effect = std::make_unique<CEffectCore>();
  effect->Attach(this, device_.get());
  if (mirq::LoadEffectFile(*effect, path) != S_OK) return E_FAIL;
  effect->ownIndex = EffectCount();
  effects_.push_back(std::move(effect));
  return S_OK;
}

long CMirqCore::SaveEffect(const wchar_t* path, int embed) {
  CEffectCore* effect = CurrentEffect();
  if (effect && mirq::SaveEffectFile(*effect, path, embed != 0) == S_OK) return S_OK;
  mirq::ShowMessage(L"Save err", L"ZREffectEditor");
  return E_FAIL;
}

long CMirqCore::ShutdownEffect() {
  effects_.clear();
  return S_OK;
}

namespace {
std::wstring DefaultFileListPath() { return mirq::ApplicationFolder() + L"DefaultFileList.xml"; }
}  // namespace

// Afresh at each start-up: records appended to the last session's would hide an edited list.
void CMirqCore::ReadDefaultFileList() {
  defaults_ = {};
  defaults_.Read(DefaultFileListPath());
}

long CMirqCore::GetViewNum(unsigned long& number) const {
  return mirq::DefaultFileList::GetViewNum(DefaultFileListPath(), number);
}

long CMirqCore::SetViewNum(unsigned long number) const {
  return mirq::DefaultFileList::SetViewNum(DefaultFileListPath(), number);
}

bool CMirqCore::IsUseID(unsigned long id, int flag) {
  CEffectCore* effect = CurrentEffect();
  if (flag == 0 && effect && effect->identifier == id) return true;
  if (!mirq::DefaultFileList::ReadUsedIds(DefaultFileListPath(), usedIds_)) return false;
  return id <= UINT32_MAX && mirq::IsIdentifierFree(static_cast<uint32_t>(id), usedIds_);
}

void CMirqCore::CreateViewCameras() {
  viewCameras_.clear();
  for (VIEW_TYPE type : {VIEW_PERSPECTIVE, VIEW_SIDE, VIEW_TOP}) viewCameras_.emplace_back(type).Reset();
}

ViewCamera* CMirqCore::ViewCameraOf(int view) {
  if (view < 1 || view > 3 || viewCameras_.size() < 3) return nullptr;
  return &viewCameras_[static_cast<size_t>(view - 1)];
}
