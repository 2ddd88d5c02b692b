#include "mirq/CCameraInf.h"

#include "api/api_guard.h"
#include "api/frame_members.h"
#include "api/transform_members.h"
#include "scene/camera_core.h"
#include "scene/effect_core.h"
#include "scene/object_core.h"

using mirq::EditMark;
namespace family = mirq::frame_family;

namespace {
constexpr EditMark kMark = EditMark::kEditsAndCopy;
}  // namespace

CCameraInf::CCameraInf(CCameraCore* core) : core_(core) {}

CCameraInf& CCameraInf::operator=(const CCameraInf& other) {
  core_ = other.core_;
  return *this;
}

MIRQ_DEFINE_TRANSFORM_MEMBERS(CCameraInf, *core_, kMark)

long CCameraInf::CheckUpPathFrame(std::vector<int>& frames) try {
  return core_->CheckUpPathFrame(frames);
} MIRQ_API_CATCH(E_FAIL)

long CCameraInf::SetViewArea(float degrees, int frame) try {
  return family::Set(core_->viewArea, degrees / 180.0f * D3DX_PI, frame, kMark);
} MIRQ_API_CATCH(E_FAIL)

long CCameraInf::GetViewArea(float& degrees, int frame) try {
  float radians = 0;
  if (family::Get(core_->viewArea, radians, frame) != S_OK) return E_FAIL;
  degrees = radians / D3DX_PI * 180.0f;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

MIRQ_DEFINE_FRAME_KEYS(CCameraInf, View, kMark, core_->viewArea)

MIRQ_DEFINE_FRAME_VALUES(CCameraInf, CameraLight, _ColorDataParams, kMark, core_->cameraLight)
long CCameraInf::DeleteAllCameraLightFrame() try {
  return family::DeleteAll(core_->cameraLight, kMark);
} MIRQ_API_CATCH(E_FAIL)
long CCameraInf::CreateCameraLightFrame(int frame) try {
  return family::Create(core_->cameraLight, frame, kMark);
} MIRQ_API_CATCH(E_FAIL)
long CCameraInf::deleteCameraLightFrame(int frame) try {
  return family::Delete(core_->cameraLight, frame, kMark);
} MIRQ_API_CATCH(E_FAIL)
long CCameraInf::CopyCameraLightFrame(int frame) try {
  return family::Copy(core_->cameraLight, frame, kMark);
} MIRQ_API_CATCH(E_FAIL)
long CCameraInf::PasteCameraLightFrame(int frame) try {
  return family::Paste(core_->cameraLight, frame, kMark);
} MIRQ_API_CATCH(E_FAIL)
int CCameraInf::IsCopyCameraLightFrame() try { return family::IsCopy(core_->cameraLight); } MIRQ_API_CATCH({})
long CCameraInf::CheckUpCameraLightFrame(std::vector<int>& frames) try {
  return family::CheckUp(core_->cameraLight, frames);
} MIRQ_API_CATCH(E_FAIL)

long CCameraInf::SetPickOn(bool pick) try {
  if (CEffectCore* effect = core_->GetEffect()) {
    if (effect->camera()) effect->camera()->selected = 0;
    for (const auto& object : effect->objects()) object->selected = 0;
  }
  core_->selected = pick ? 1 : 0;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)
