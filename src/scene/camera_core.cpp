#include "scene/camera_core.h"

CCameraCore::CCameraCore(CEffectCore* effect) : effect_(effect), inf_(std::make_unique<CCameraInf>(this)) {}
CCameraCore::~CCameraCore() = default;
