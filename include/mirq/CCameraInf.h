// CCameraInf: the host's handle to an effect's camera. The effect owns both.
#pragma once

#include <vector>

#include "mirq/MirqTransformMembers.h"
#include "mirq/MirqTypes.h"

class CCameraCore;

class MIRQ_API CCameraInf {
 public:
  explicit CCameraInf(CCameraCore* core);
  CCameraInf& operator=(const CCameraInf& other);
  CCameraInf(const CCameraInf&) = delete;

  // Copying a key counts as an edit of the camera.
  MIRQ_TRANSFORM_MEMBERS();
  long CheckUpPathFrame(std::vector<int>& frames);

  CCameraCore* core() const { return core_; }

 private:
  CCameraCore* core_;
  _TREEITEM* item_ = nullptr;
};
