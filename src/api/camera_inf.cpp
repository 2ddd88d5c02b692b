#include "mirq/CCameraInf.h"

#include "anim/frame_family.h"
#include "scene/camera_core.h"
#include "scene/effect_core.h"
#include "scene/object_core.h"
#include "scene/transform_members.h"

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

long CCameraInf::CheckUpPathFrame(std::vector<int>& frames) { return core_->CheckUpPathFrame(frames); }

long CCameraInf::SetViewArea(float degrees, int frame) {
  return family::Set(core_->viewArea, degrees / 180.0f * D3DX_PI, frame, kMark);
}

long CCameraInf::GetViewArea(float& degrees, int frame) {
  float radians = 0;
  if (family::Get(core_->viewArea, radians, frame) != S_OK) return E_FAIL;
  degrees = radians / D3DX_PI * 180.0f;
  return S_OK;
}

MIRQ_DEFINE_FRAME_KEYS(CCameraInf, View, kMark, core_->viewArea)

MIRQ_DEFINE_FRAME_VALUES(CCameraInf, CameraLight, _ColorDataParams, kMark, core_->cameraLight)
long CCameraInf::DeleteAllCameraLightFrame() { return family::DeleteAll(core_->cameraLight, kMark); }
long CCameraInf::CreateCameraLightFrame(int frame) { return family::Create(core_->cameraLight, frame, kMark); }
long CCameraInf::deleteCameraLightFrame(int frame) { return family::Delete(core_->cameraLight, frame, kMark); }
long CCameraInf::CopyCameraLightFrame(int frame) { return family::Copy(core_->cameraLight, frame, kMark); }
long CCameraInf::PasteCameraLightFrame(int frame) { return family::Paste(core_->cameraLight, frame, kMark); }
int CCameraInf::IsCopyCameraLightFrame() { return family::IsCopy(core_->cameraLight); }
long CCameraInf::CheckUpCameraLightFrame(std::vector<int>& frames) {
  return family::CheckUp(core_->cameraLight, frames);
}

long CCameraInf::SetPickOn(bool pick) {
  if (CEffectCore* effect = core_->GetEffect()) {
    if (effect->camera()) effect->camera()->selected = 0;
    for (const auto& object : effect->objects()) object->selected = 0;
  }
  core_->selected = pick ? 1 : 0;
  return S_OK;
}
