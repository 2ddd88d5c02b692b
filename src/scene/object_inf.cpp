#include "mirq/CObjectInf.h"

#include "platform/project_state.h"
#include "scene/effect_core.h"
#include "scene/object_core.h"

CObjectInf::CObjectInf(CObjectCore* core) : core_(core) {}

CObjectInf& CObjectInf::operator=(const CObjectInf& other) {
  core_ = other.core_;
  return *this;
}

long CObjectInf::SetObjectName(const wchar_t* name) {
  mirq::MarkProjectChanged();
  core_->setName(name);
  return S_OK;
}

const wchar_t* CObjectInf::GetObjectName() { return core_->name(); }

long CObjectInf::SetParent(CObjectInf* parent) {
  mirq::MarkProjectChanged();
  if (!core_->effect) return E_FAIL;
  return core_->effect->SetParent(core_, parent);
}

CObjectInf* CObjectInf::GetChild(int index) {
  if (index < 0 || static_cast<size_t>(index) >= core_->children.size()) return nullptr;
  return core_->children[static_cast<size_t>(index)]->inf();
}

unsigned int CObjectInf::GetChileNum() { return static_cast<unsigned int>(core_->children.size()); }
int CObjectInf::GetParent() { return core_->parentIndex; }
int CObjectInf::GetIndex() { return core_->ownIndex; }

long CObjectInf::DleChild(CObjectInf*) {
  mirq::MarkProjectChanged();
  return S_OK;
}
