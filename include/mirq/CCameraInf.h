// CCameraInf: the host's handle to an effect's camera. The effect owns both.
#pragma once

#include "mirq/MirqTypes.h"

class CCameraCore;

class MIRQ_API CCameraInf {
 public:
  explicit CCameraInf(CCameraCore* core);
  CCameraInf& operator=(const CCameraInf& other);
  CCameraInf(const CCameraInf&) = delete;

  CCameraCore* core() const { return core_; }

 private:
  CCameraCore* core_;
};
