#include "mirq/CLightInf.h"

#include <algorithm>

#include "api/api_guard.h"
#include "api/frame_members.h"
#include "api/transform_members.h"
#include "platform/project_state.h"
#include "scene/effect_core.h"
#include "scene/light_core.h"

CLightInf::CLightInf(CLightCore* core) : core_(core) {}

CLightInf& CLightInf::operator=(const CLightInf& other) {
  core_ = other.core_;
  return *this;
}

LIGHT_TYPE CLightInf::GetLightType() try { return core_->type; } MIRQ_API_CATCH({})

long CLightInf::SetLightType(LIGHT_TYPE type) try {
  mirq::MarkProjectChanged();
  core_->type = type;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

const wchar_t* CLightInf::GetLightName() try { return core_->name(); } MIRQ_API_CATCH(L"")

long CLightInf::SetLightName(const wchar_t* name) try {
  mirq::MarkProjectChanged();
  core_->setName(name);
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CLightInf::SetPickOn(int pick) try {
  core_->pick = pick;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

CLightInf* CLightInf::Copy() try {
  mirq::MarkProjectChanged();
  return core_->GetEffect() ? core_->GetEffect()->CopyLight(this) : nullptr;
} MIRQ_API_CATCH({})

long CLightInf::LoadLightDataFile(const wchar_t* name) try {
  mirq::MarkProjectChanged();
  return core_->LoadLightDataFile(name);
} MIRQ_API_CATCH(E_FAIL)

long CLightInf::SaveLightDataFile(const wchar_t* name) try {
  return core_->SaveLightDataFile(name);
} MIRQ_API_CATCH(E_FAIL)

namespace {

using mirq::EditMark;
namespace family = mirq::frame_family;

long SetWhole(CFrameCore<float>& track, int value, int frame) {
  return family::Set(track, static_cast<float>(value), frame, EditMark::kEdits);
}

// Integer getters report success even when a keyed track cannot be evaluated; the value is 0 then.
long GetWhole(const CFrameCore<float>& track, int& value, int frame) {
  float stored = 0;
  value = family::Get(track, stored, frame) == S_OK ? static_cast<int>(stored) : 0;
  return S_OK;
}

}  // namespace

MIRQ_DEFINE_FRAME_KEYS(CLightInf, Color, EditMark::kEdits, core_->color)
MIRQ_DEFINE_FRAME_KEYS(CLightInf, Brightness, EditMark::kEdits, core_->brightness)
MIRQ_DEFINE_FRAME_KEYS(CLightInf, Attenuation, EditMark::kEdits, core_->attenuation)
MIRQ_DEFINE_FRAME_KEYS(CLightInf, ConeAngle, EditMark::kEdits, core_->coneAngle)
MIRQ_DEFINE_FRAME_KEYS(CLightInf, ConeSoft, EditMark::kEdits, core_->coneSoftness)

long CLightInf::SetColor(_ColorDataParams color, int frame) try {
  color.red = std::min(color.red, 255u);
  color.green = std::min(color.green, 255u);
  color.blue = std::min(color.blue, 255u);
  return family::Set(core_->color, color, frame, EditMark::kEdits);
} MIRQ_API_CATCH(E_FAIL)

long CLightInf::GetColor(_ColorDataParams& color, int frame) try {
  return family::Get(core_->color, color, frame);
} MIRQ_API_CATCH(E_FAIL)

long CLightInf::SetBrightness(int value, int frame) try {
  return SetWhole(core_->brightness, value, frame);
} MIRQ_API_CATCH(E_FAIL)
long CLightInf::GetBrightness(int& value, int frame) try {
  return GetWhole(core_->brightness, value, frame);
} MIRQ_API_CATCH(E_FAIL)
long CLightInf::SetAttenuation(int value, int frame) try {
  return SetWhole(core_->attenuation, value, frame);
} MIRQ_API_CATCH(E_FAIL)
long CLightInf::GetAttenuation(int& value, int frame) try {
  return GetWhole(core_->attenuation, value, frame);
} MIRQ_API_CATCH(E_FAIL)
long CLightInf::SetConeAngle(int value, int frame) try {
  return SetWhole(core_->coneAngle, value, frame);
} MIRQ_API_CATCH(E_FAIL)
long CLightInf::GetConeAngle(int& value, int frame) try {
  return GetWhole(core_->coneAngle, value, frame);
} MIRQ_API_CATCH(E_FAIL)
long CLightInf::SetConeSoft(int value, int frame) try {
  return SetWhole(core_->coneSoftness, value, frame);
} MIRQ_API_CATCH(E_FAIL)
long CLightInf::GetConeSoft(int& value, int frame) try {
  return GetWhole(core_->coneSoftness, value, frame);
} MIRQ_API_CATCH(E_FAIL)

MIRQ_DEFINE_TRANSFORM_MEMBERS(CLightInf, *core_, EditMark::kEdits)

long CLightInf::CheckUpPathFrame(std::vector<int>& frames) try {
  return core_->CheckUpPathFrame(frames);
} MIRQ_API_CATCH(E_FAIL)
