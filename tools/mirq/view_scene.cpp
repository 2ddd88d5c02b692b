#include "view_scene.h"

#include <mirq/mirq.h>

#include <cstdint>

#include "command.h"

namespace mirq_tool {
namespace {

// Items are positions in the list, counted from 1 so that no entry has the null item.
_TREEITEM* ItemOf(size_t position) { return reinterpret_cast<_TREEITEM*>(static_cast<uintptr_t>(position + 1)); }

std::string NameOr(const wchar_t* name, const std::string& otherwise) {
  return name && *name ? Narrow(name) : otherwise;
}

}  // namespace

SceneItems::SceneItems(CEffectInf* effect) {
  if (CCameraInf* camera = effect->GetCamera())
    entries_.push_back({SceneEntry::Kind::kCamera, "camera", 0, nullptr, nullptr, camera});
  for (int i = 0; i < effect->GetChileNum(); ++i)
    if (CObjectInf* object = effect->GetChild(i)) AddObject(object, 0);
  for (unsigned i = 0; i < effect->GetLightNum(); ++i)
    if (CLightInf* light = effect->GetLightInf(i))
      entries_.push_back({SceneEntry::Kind::kLight, NameOr(light->GetLightName(), "light " + std::to_string(i + 1)), 0,
                          nullptr, light, nullptr});
  for (size_t i = 0; i < entries_.size(); ++i) {
    SceneEntry& entry = entries_[i];
    if (entry.camera) entry.camera->SetItem(ItemOf(i));
    if (entry.object) entry.object->SetItem(ItemOf(i));
    if (entry.light) entry.light->SetItem(ItemOf(i));
  }
}

void SceneItems::AddObject(CObjectInf* object, int depth) {
  entries_.push_back({SceneEntry::Kind::kObject,
                      NameOr(object->GetObjectName(), "object " + std::to_string(object->GetIndex() + 1)), depth,
                      object, nullptr, nullptr});
  for (unsigned i = 0; i < object->GetChileNum(); ++i)
    if (CObjectInf* child = object->GetChild(static_cast<int>(i))) AddObject(child, depth + 1);
}

const SceneEntry* SceneItems::Find(_TREEITEM* item) const {
  const uintptr_t position = reinterpret_cast<uintptr_t>(item);
  if (position == 0 || position > entries_.size()) return nullptr;
  return &entries_[position - 1];
}

void SceneItems::Select(const SceneEntry& entry) const {
  ClearSelection();
  if (entry.camera) entry.camera->SetPickOn(true);
  if (entry.object) entry.object->SetPickOn(true);
  if (entry.light) entry.light->SetPickOn(1);
}

void SceneItems::ClearSelection() const {
  for (const SceneEntry& entry : entries_) {
    if (entry.camera) entry.camera->SetPickOn(false);
    if (entry.light) entry.light->SetPickOn(0);
  }
}

}  // namespace mirq_tool
