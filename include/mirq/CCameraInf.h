// CCameraInf: the host's handle to an effect's camera. The effect owns both.
//
// The camera is placed by its path (the transform members) and has two tracks: the view area,
// its vertical field of view (degrees here, 0..180), and the camera light, a colour that is
// stored with the effect. Unlike the other classes, copying a key of any camera track counts
// as an edit of the project.
#pragma once

#include <vector>

#include "mirq/MirqFrameFamily.h"
#include "mirq/MirqRecords.h"
#include "mirq/MirqTransformMembers.h"
#include "mirq/MirqTypes.h"

class CCameraCore;

class MIRQ_API CCameraInf {
 public:
  explicit CCameraInf(CCameraCore* core);
  CCameraInf& operator=(const CCameraInf& other);
  CCameraInf(const CCameraInf&) = delete;

  MIRQ_TRANSFORM_MEMBERS();
  long CheckUpPathFrame(std::vector<int>& frames);

  // Field of view in degrees, kept within 0..180. The getter fails when the track cannot be
  // evaluated.
  long SetViewArea(float degrees, int frame);
  long GetViewArea(float& degrees, int frame);
  MIRQ_FRAME_KEYS(View);

  MIRQ_FRAME_VALUES(CameraLight, _ColorDataParams);
  long DeleteAllCameraLightFrame();
  long CreateCameraLightFrame(int frame);
  long deleteCameraLightFrame(int frame);
  long CopyCameraLightFrame(int frame);
  long PasteCameraLightFrame(int frame);
  int IsCopyCameraLightFrame();
  long CheckUpCameraLightFrame(std::vector<int>& frames);

  // Makes this camera the picked one: clears the pick flags of the camera and of every object
  // of the effect, then sets the camera's to pick. Not an edit of the project.
  long SetPickOn(bool pick);

  CCameraCore* core() const { return core_; }

 private:
  CCameraCore* core_;
  _TREEITEM* item_ = nullptr;
};
