#include "scene/effect_core.h"

#include <algorithm>

#include "platform/text.h"
#include "scene/camera_core.h"
#include "scene/category_table.h"
#include "scene/light_core.h"
#include "scene/object_core.h"

CEffectCore::CEffectCore() : inf_(std::make_unique<CEffectInf>(this)) {}

CEffectCore::~CEffectCore() { ShutdownObject(); }

CCameraCore& CEffectCore::EnsureCamera() {
  if (!camera_) camera_ = std::make_unique<CCameraCore>(this);
  return *camera_;
}

long CEffectCore::ReadLightRecord(mirq::BinaryReader& in) {
  auto light = std::make_unique<CLightCore>(context());
  light->SetEffect(this);
  light->CreatePathGizmo();
  if (light->LoadLightRecord(in) != S_OK) return E_FAIL;
  lights_.push_back(std::move(light));
  return S_OK;
}

long CEffectCore::ReadObjectRecord(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table) {
  auto object = std::make_unique<CObjectCore>();
  object->SetEffect(this);
  object->CreatePathGizmo();
  if (object->LoadObjectRecord(in, table) != S_OK) return E_FAIL;
  objects_.push_back(std::move(object));
  return S_OK;
}

void CEffectCore::LinkHierarchy() {
  const int count = static_cast<int>(objects_.size());
  auto at = [&](int index) { return index >= 0 && index < count ? objects_[static_cast<size_t>(index)].get() : nullptr; };
  roots_.clear();
  for (const auto& object : objects_) {
    object->children.clear();
    object->parent = at(object->parentIndex);
    if (object->parent == object.get()) object->parent = nullptr;
  }
  // A chain of parents longer than the list has come back to where it started.
  for (const auto& object : objects_) {
    int steps = 0;
    for (CObjectCore* up = object->parent; up && steps <= count; up = up->parent) ++steps;
    if (steps > count) object->parent = nullptr;
  }
  for (const auto& object : objects_) {
    if (!object->parent) {
      object->parentIndex = -1;
      roots_.push_back(object.get());
    }
    for (int index : object->childIndices) {
      CObjectCore* child = at(index);
      auto& siblings = object->children;
      if (child && child->parent == object.get() && std::find(siblings.begin(), siblings.end(), child) == siblings.end())
        siblings.push_back(child);
    }
  }
  // A child its parent did not list is still reached from the parent.
  for (const auto& object : objects_) {
    if (!object->parent) continue;
    auto& siblings = object->parent->children;
    if (std::find(siblings.begin(), siblings.end(), object.get()) == siblings.end()) siblings.push_back(object.get());
  }
  Renumber();
}

void CEffectCore::Attach(mirq::SceneContext* context, mirq::gfx::Device* device) {
  context_ = context;
  device_ = device;
  EnsureCamera();
}

CObjectCore* CEffectCore::FindObject(CObjectInf* object) const {
  if (!object) return nullptr;
  for (const auto& candidate : objects_)
    if (candidate->inf() == object) return candidate.get();
  return nullptr;
}

CObjectInf* CEffectCore::Link(std::unique_ptr<CObjectCore> object, CObjectInf* parent) {
  CObjectCore* parentCore = nullptr;
  if (parent) {
    // The parent is found by its own index, and must really be that object of this effect.
    int index = parent->core() ? parent->core()->ownIndex : -1;
    if (index < 0 || static_cast<size_t>(index) >= objects_.size() || objects_[index]->inf() != parent)
      return nullptr;
    parentCore = objects_[index].get();
  }
  object->ownIndex = static_cast<int>(objects_.size());
  object->parent = parentCore;
  object->parentIndex = parentCore ? parentCore->ownIndex : -1;
  if (parentCore) parentCore->children.push_back(object.get());
  else roots_.push_back(object.get());
  objects_.push_back(std::move(object));
  return objects_.back()->inf();
}

CObjectInf* CEffectCore::CreateObject(const wchar_t* path, CObjectInf* parent) {
  auto object = std::make_unique<CObjectCore>();
  object->SetEffect(this);
  object->CreatePathGizmo();
  if (!path) {
    object->makeNull();
    object->setName(context().language() == MIRQ_LANGUAGE_CHINESE ? L"空对象" : L"null");
    object->RelinkShaders();
    return Link(std::move(object), parent);
  }
  if (object->MakeMeshObject(path) != S_OK || object->RelinkShaders() != S_OK || object->PrepareObject() != S_OK ||
      object->ReadObjectExtras(path) != S_OK)
    return nullptr;
  BringToCurrentProgress(*object);
  return Link(std::move(object), parent);
}

void CEffectCore::BringToCurrentProgress(CObjectCore& object) const {
  float progress = context().currentProgress();
  object.UpdateMatrices(progress);
  object.EvaluateAlpha(progress);
  object.RefreshVertices(progress);
}

void CEffectCore::Renumber() {
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->ownIndex = static_cast<int>(i);
}

long CEffectCore::DelObject(CObjectInf* object) {
  CObjectCore* target = FindObject(object);
  if (!target) return E_FAIL;

  // The whole subtree goes; walk it without recursion so deep hierarchies cannot exhaust the stack.
  std::vector<CObjectCore*> doomed{target};
  for (size_t i = 0; i < doomed.size(); ++i)
    doomed.insert(doomed.end(), doomed[i]->children.begin(), doomed[i]->children.end());

  auto& siblings = target->parent ? target->parent->children : roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), target), siblings.end());
  std::erase_if(objects_, [&](const std::unique_ptr<CObjectCore>& o) {
    return std::find(doomed.begin(), doomed.end(), o.get()) != doomed.end();
  });
  Renumber();
  return S_OK;
}

long CEffectCore::ShutdownObject() {
  keptRecords.clear();
  lights_.clear();
  roots_.clear();
  objects_.clear();
  camera_.reset();
  return S_OK;
}

long CEffectCore::SetParent(CObjectCore* object, CObjectInf* parent) {
  CObjectCore* newParent = nullptr;
  if (parent) {
    newParent = FindObject(parent);
    if (!newParent) return E_FAIL;
    for (CObjectCore* up = newParent; up; up = up->parent)
      if (up == object) return E_FAIL;
  }
  auto& oldSiblings = object->parent ? object->parent->children : roots_;
  oldSiblings.erase(std::remove(oldSiblings.begin(), oldSiblings.end(), object), oldSiblings.end());
  object->parent = newParent;
  object->parentIndex = newParent ? newParent->ownIndex : -1;
  if (newParent) newParent->children.push_back(object);
  else roots_.push_back(object);
  return S_OK;
}

CObjectInf* CEffectCore::CopyObject(CObjectInf* object) {
  CObjectCore* source = FindObject(object);
  if (!source) return nullptr;
  auto copy = std::make_unique<CObjectCore>(*source);
  copy->CreatePathGizmo();
  // Box buffers are the copy's own; a null object has none to make.
  if (copy->RelinkShaders() != S_OK || (!copy->isNull() && copy->PrepareObject() != S_OK)) return nullptr;
  BringToCurrentProgress(*copy);
  return Link(std::move(copy), nullptr);
}

// The file is read before the light joins the effect; a light that cannot be read from it is
// still added, with its defaults.
CLightInf* CEffectCore::AddLight(const wchar_t* path) {
  auto light = std::make_unique<CLightCore>(context());
  if (path) light->LoadLightDataFile(path);
  light->SetEffect(this);
  light->CreatePathGizmo();
  lights_.push_back(std::move(light));
  return lights_.back()->inf();
}

long CEffectCore::DeleteLight(CLightInf* light) {
  if (!light) return E_FAIL;
  auto found = std::find_if(lights_.begin(), lights_.end(), [&](const auto& l) { return l->inf() == light; });
  if (found == lights_.end()) return E_FAIL;
  lights_.erase(found);
  return S_OK;
}

CLightInf* CEffectCore::CopyLight(CLightInf* light) {
  auto found = std::find_if(lights_.begin(), lights_.end(), [&](const auto& l) { return l->inf() == light; });
  if (!light || found == lights_.end()) return nullptr;
  auto copy = std::make_unique<CLightCore>(**found);
  lights_.push_back(std::move(copy));
  return lights_.back()->inf();
}

void CEffectCore::Evaluate(float progress) {
  if (camera_) {
    camera_->UpdateMatrices(progress);
    camera_->UpdateCameraView();
  }
  for (const auto& object : objects_) {
    object->UpdateMatrices(progress);
    object->EvaluateAlpha(progress);
  }
  for (CObjectCore* root : roots_) CObjectCore::ComposeWorld(*root, composing_);
}

void CEffectCore::SetCategoryByName(const wchar_t* name) {
  if (!name) return;
  if (auto number = context().categories().Find(name)) category = *number;
}

bool CEffectCore::CategoryName(wchar_t* name) const {
  auto found = context().categories().NameOf(category);
  if (!found || !name) return false;
  mirq::CopyToField(name, found->c_str(), MIRQ_MAX_PATH);
  return true;
}

void CEffectCore::setName(const wchar_t* name) { name_.assign(name); }
void CEffectCore::setDescription(const wchar_t* description) { description_.assign(description); }
