#include "mirq/CCameraInf.h"

#include "scene/camera_core.h"
#include "scene/transform_members.h"

CCameraInf::CCameraInf(CCameraCore* core) : core_(core) {}

CCameraInf& CCameraInf::operator=(const CCameraInf& other) {
  core_ = other.core_;
  return *this;
}

MIRQ_DEFINE_TRANSFORM_MEMBERS(CCameraInf, *core_, mirq::EditMark::kEditsAndCopy)

long CCameraInf::CheckUpPathFrame(std::vector<int>& frames) { return core_->CheckUpPathFrame(frames); }
