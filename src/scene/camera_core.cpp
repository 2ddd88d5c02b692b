#include "scene/camera_core.h"

CCameraCore::CCameraCore(CEffectCore* effect) : inf_(std::make_unique<CCameraInf>(this)) {
  SetEffect(effect);
  CreatePathGizmo();
}
CCameraCore::~CCameraCore() = default;
