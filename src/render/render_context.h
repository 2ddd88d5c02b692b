// What drawing needs from the engine beyond the scene's context: the resources the device
// made at start-up, the editor view cameras, and where a frame leaves its projection and
// progress for the objects made after it.
#pragma once

#include "mirq/MirqMath.h"
#include "scene/scene_context.h"
#include "scene/view_camera.h"

namespace mirq {

class SharedResources;

class RenderContext : public SceneContext {
 public:
  // Null before the device's start-up.
  virtual SharedResources* resources() const = 0;
  // The camera record of view 1..3; null for other views or before start-up.
  virtual ViewCamera* ViewCameraOf(int view) = 0;
  virtual void setProjection(const D3DXMATRIX& projection) = 0;
  virtual void setCurrentProgress(float progress) = 0;
  // Whether the editor's views (1..3) draw their objects as wireframes.
  virtual bool wireframe() const = 0;

 protected:
  ~RenderContext() = default;
};

}  // namespace mirq
