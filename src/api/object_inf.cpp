#include "mirq/CObjectInf.h"

#include <cmath>

#include "api/api_guard.h"
#include "api/frame_members.h"
#include "api/transform_members.h"
#include "platform/project_state.h"
#include "scene/camera_core.h"
#include "scene/effect_core.h"
#include "scene/object_core.h"

CObjectInf::CObjectInf(CObjectCore* core) : core_(core) {}

CObjectInf& CObjectInf::operator=(const CObjectInf& other) {
  core_ = other.core_;
  return *this;
}

long CObjectInf::SetObjectName(const wchar_t* name) try {
  mirq::MarkProjectChanged();
  core_->setName(name);
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

const wchar_t* CObjectInf::GetObjectName() try { return core_->name(); } MIRQ_API_CATCH(L"")

long CObjectInf::SetParent(CObjectInf* parent) try {
  mirq::MarkProjectChanged();
  if (!core_->GetEffect()) return E_FAIL;
  return core_->GetEffect()->SetParent(core_, parent);
} MIRQ_API_CATCH(E_FAIL)

CObjectInf* CObjectInf::GetChild(int index) try {
  if (index < 0 || static_cast<size_t>(index) >= core_->children.size()) return nullptr;
  return core_->children[static_cast<size_t>(index)]->inf();
} MIRQ_API_CATCH({})

unsigned int CObjectInf::GetChileNum() try {
  return static_cast<unsigned int>(core_->children.size());
} MIRQ_API_CATCH({})
int CObjectInf::GetParent() try { return core_->parentIndex; } MIRQ_API_CATCH({})
int CObjectInf::GetIndex() try { return core_->ownIndex; } MIRQ_API_CATCH({})

long CObjectInf::DleChild(CObjectInf*) try {
  mirq::MarkProjectChanged();
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

MIRQ_DEFINE_TRANSFORM_MEMBERS(CObjectInf, *core_, mirq::EditMark::kEdits)

long CObjectInf::SetScale(_D3DVECTOR scale, int frame) try {
  mirq::MarkProjectChanged();
  return core_->SetScale(scale, frame);
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::GetScale(_D3DVECTOR& scale, int frame) try {
  return core_->GetScale(scale, frame);
} MIRQ_API_CATCH(E_FAIL)
long CObjectInf::CheckUpFrame(std::vector<int>& frames) try {
  return core_->CheckUpPathFrame(frames);
} MIRQ_API_CATCH(E_FAIL)

MIRQ_DEFINE_FRAME_KEYS(CObjectInf, CentralPos, mirq::EditMark::kEdits, core_->CentralPosition())

long CObjectInf::SetCentralPos(_D3DVECTOR position, int frame) try {
  return mirq::frame_family::Set(core_->CentralPosition(), D3DXVECTOR3(position), frame, mirq::EditMark::kEdits);
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::GetCentralPos(_D3DVECTOR& position, int frame) try {
  D3DXVECTOR3 value(position);
  long result = mirq::frame_family::Get(core_->CentralPosition(), value, frame);
  position = value;
  return result;
} MIRQ_API_CATCH(E_FAIL)

CObjectInf* CObjectInf::Copy() try {
  mirq::MarkProjectChanged();
  CEffectCore* effect = core_->GetEffect();
  if (!core_->ProgressTrack() || !effect) return nullptr;
  return effect->CopyObject(this);
} MIRQ_API_CATCH({})

MIRQ_DEFINE_FRAME_KEYS(CObjectInf, Alpha, mirq::EditMark::kEdits, core_->Alpha())
MIRQ_DEFINE_FRAME_VALUES(CObjectInf, AlphaFrame, float, mirq::EditMark::kEdits, core_->Alpha())

// The progress track is the object's only when it has one: every member checks first.
namespace {
constexpr int kNoProgressTrack = static_cast<int>(E_FAIL);
}  // namespace

long CObjectInf::DeleteAllAnimProgressFrame() try {
  mirq::MarkProjectChanged();
  CFrameCore<float>* track = core_->ProgressTrack();
  return track ? track->DeletePath() : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::CreateAnimProgressFrame(int frame) try {
  mirq::MarkProjectChanged();
  CFrameCore<float>* track = core_->ProgressTrack();
  return track ? mirq::frame_family::Create(*track, frame, mirq::EditMark::kNever) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::DeleteAnimProgressFrame(int frame) try {
  mirq::MarkProjectChanged();
  CFrameCore<float>* track = core_->ProgressTrack();
  return track ? track->DeleteFrame(frame) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::CopyAnimProgressFrame(int frame) try {
  CFrameCore<float>* track = core_->ProgressTrack();
  return track ? track->CopyFrame(frame) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::PasteAnimProgressFrame(int frame) try {
  mirq::MarkProjectChanged();
  CFrameCore<float>* track = core_->ProgressTrack();
  return track ? track->PasteFrame(frame) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

int CObjectInf::IsCopyAnimProgressFrame() try {
  CFrameCore<float>* track = core_->ProgressTrack();
  return track ? track->IsCopyFrame() : kNoProgressTrack;
} MIRQ_API_CATCH({})

long CObjectInf::CheckUpAnimProgressFrame(std::vector<int>& frames) try {
  CFrameCore<float>* track = core_->ProgressTrack();
  if (track) return track->CheckUpFrame(frames);
  frames.clear();
  return E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::SetAnimProgressFrame(float percent, int frame) try {
  mirq::MarkProjectChanged();
  CFrameCore<float>* track = core_->ProgressTrack();
  return track ? track->SetValue(percent / 100.0f, frame) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::GetAnimProgressFrame(float& percent, int frame) try {
  percent = 0;
  CFrameCore<float>* track = core_->ProgressTrack();
  if (!track) return E_FAIL;
  float value = 0;
  long result = track->GetValue(mirq::FrameProgress(frame), value);
  percent = std::trunc(value * 100.0f);
  return result;
} MIRQ_API_CATCH(E_FAIL)

void CObjectInf::SetAnimControl(int control) try {
  mirq::MarkProjectChanged();
  core_->animControl = control;
} MIRQ_API_CATCH_VOID

int CObjectInf::GetAnimControl() try { return core_->animControl; } MIRQ_API_CATCH({})

long CObjectInf::SetPickOn(bool on) try {
  if (CEffectCore* effect = core_->GetEffect()) {
    for (const auto& object : effect->objects()) object->selected = 0;
    if (effect->camera()) effect->camera()->selected = 0;
  }
  core_->selected = on ? 1 : 0;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::SetRenderFace(RENDER_FACE face) try {
  core_->renderFace = face;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

void CObjectInf::SetLightState(int state) try { core_->lightState = state; } MIRQ_API_CATCH_VOID
int CObjectInf::IsUesLight() try { return core_->lightState; } MIRQ_API_CATCH({})

long CObjectInf::SetColor(_D3DCOLORVALUE, int) try {
  mirq::MarkProjectChanged();
  return E_FAIL;
} MIRQ_API_CATCH(E_FAIL)
