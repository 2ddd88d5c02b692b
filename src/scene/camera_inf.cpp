#include "mirq/CCameraInf.h"

CCameraInf::CCameraInf(CCameraCore* core) : core_(core) {}

CCameraInf& CCameraInf::operator=(const CCameraInf& other) {
  core_ = other.core_;
  return *this;
}
