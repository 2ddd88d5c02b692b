#include "mirq/CObjectInf.h"

#include <cmath>

#include "anim/frame_family.h"
#include "platform/project_state.h"
#include "scene/camera_core.h"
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

CObjectInf* CObjectInf::Copy() {
  mirq::MarkProjectChanged();
  CEffectCore* effect = core_->GetEffect();
  if (!core_->ProgressTrack() || !effect) return nullptr;
  return effect->CopyObject(this);
}

MIRQ_DEFINE_FRAME_KEYS(CObjectInf, Alpha, mirq::EditMark::kEdits, core_->Alpha())
MIRQ_DEFINE_FRAME_VALUES(CObjectInf, AlphaFrame, float, mirq::EditMark::kEdits, core_->Alpha())

// The progress track is the object's only when it has one: every member checks first.
namespace {
constexpr int kNoProgressTrack = static_cast<int>(E_FAIL);
}  // namespace

long CObjectInf::DeleteAllAnimProgressFrame() {
  mirq::MarkProjectChanged();
  CFrameCore<float>* track = core_->ProgressTrack();
  return track ? track->DeletePath() : E_FAIL;
}

long CObjectInf::CreateAnimProgressFrame(int frame) {
  mirq::MarkProjectChanged();
  CFrameCore<float>* track = core_->ProgressTrack();
  return track ? mirq::frame_family::Create(*track, frame, mirq::EditMark::kNever) : E_FAIL;
}

long CObjectInf::DeleteAnimProgressFrame(int frame) {
  mirq::MarkProjectChanged();
  CFrameCore<float>* track = core_->ProgressTrack();
  return track ? track->DeleteFrame(frame) : E_FAIL;
}

long CObjectInf::CopyAnimProgressFrame(int frame) {
  CFrameCore<float>* track = core_->ProgressTrack();
  return track ? track->CopyFrame(frame) : E_FAIL;
}

long CObjectInf::PasteAnimProgressFrame(int frame) {
  mirq::MarkProjectChanged();
  CFrameCore<float>* track = core_->ProgressTrack();
  return track ? track->PasteFrame(frame) : E_FAIL;
}

int CObjectInf::IsCopyAnimProgressFrame() {
  CFrameCore<float>* track = core_->ProgressTrack();
  return track ? track->IsCopyFrame() : kNoProgressTrack;
}

long CObjectInf::CheckUpAnimProgressFrame(std::vector<int>& frames) {
  CFrameCore<float>* track = core_->ProgressTrack();
  if (track) return track->CheckUpFrame(frames);
  frames.clear();
  return E_FAIL;
}

long CObjectInf::SetAnimProgressFrame(float percent, int frame) {
  mirq::MarkProjectChanged();
  CFrameCore<float>* track = core_->ProgressTrack();
  return track ? track->SetValue(percent / 100.0f, frame) : E_FAIL;
}

long CObjectInf::GetAnimProgressFrame(float& percent, int frame) {
  percent = 0;
  CFrameCore<float>* track = core_->ProgressTrack();
  if (!track) return E_FAIL;
  float value = 0;
  long result = track->GetValue(mirq::FrameProgress(frame), value);
  percent = std::trunc(value * 100.0f);
  return result;
}

void CObjectInf::SetAnimControl(int control) {
  mirq::MarkProjectChanged();
  core_->animControl = control;
}

int CObjectInf::GetAnimControl() { return core_->animControl; }

long CObjectInf::SetPickOn(bool on) {
  if (CEffectCore* effect = core_->GetEffect()) {
    for (const auto& object : effect->objects()) object->selected = 0;
    if (effect->camera()) effect->camera()->selected = 0;
  }
  core_->selected = on ? 1 : 0;
  return S_OK;
}

long CObjectInf::SetRenderFace(RENDER_FACE face) {
  core_->renderFace = face;
  return S_OK;
}

void CObjectInf::SetLightState(int state) { core_->lightState = state; }
int CObjectInf::IsUesLight() { return core_->lightState; }

long CObjectInf::SetColor(_D3DCOLORVALUE, int) {
  mirq::MarkProjectChanged();
  return E_FAIL;
}
