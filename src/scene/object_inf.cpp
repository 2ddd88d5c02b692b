#include "mirq/CObjectInf.h"

#include "platform/project_state.h"
#include "scene/effect_core.h"
#include "scene/object_core.h"
#include "scene/transform_members.h"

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
  if (!core_->GetEffect()) return E_FAIL;
  return core_->GetEffect()->SetParent(core_, parent);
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

MIRQ_DEFINE_TRANSFORM_MEMBERS(CObjectInf, *core_, mirq::EditMark::kEdits)

long CObjectInf::SetScale(_D3DVECTOR scale, int frame) {
  mirq::MarkProjectChanged();
  return core_->SetScale(scale, frame);
}

long CObjectInf::GetScale(_D3DVECTOR& scale, int frame) { return core_->GetScale(scale, frame); }
long CObjectInf::CheckUpFrame(std::vector<int>& frames) { return core_->CheckUpPathFrame(frames); }

MIRQ_DEFINE_FRAME_KEYS(CObjectInf, CentralPos, mirq::EditMark::kEdits, core_->CentralPosition())

long CObjectInf::SetCentralPos(_D3DVECTOR position, int frame) {
  return mirq::frame_family::Set(core_->CentralPosition(), D3DXVECTOR3(position), frame, mirq::EditMark::kEdits);
}

long CObjectInf::GetCentralPos(_D3DVECTOR& position, int frame) {
  D3DXVECTOR3 value(position);
  long result = mirq::frame_family::Get(core_->CentralPosition(), value, frame);
  position = value;
  return result;
}
