#include "mirq/CLightInf.h"

#include "platform/project_state.h"
#include "scene/effect_core.h"
#include "scene/light_core.h"

CLightInf::CLightInf(CLightCore* core) : core_(core) {}

CLightInf& CLightInf::operator=(const CLightInf& other) {
  core_ = other.core_;
  return *this;
}

LIGHT_TYPE CLightInf::GetLightType() { return core_->type; }

long CLightInf::SetLightType(LIGHT_TYPE type) {
  mirq::MarkProjectChanged();
  core_->type = type;
  return S_OK;
}

const wchar_t* CLightInf::GetLightName() { return core_->name(); }

long CLightInf::SetLightName(const wchar_t* name) {
  mirq::MarkProjectChanged();
  core_->setName(name);
  return S_OK;
}

long CLightInf::SetPickOn(int pick) {
  core_->pick = pick;
  return S_OK;
}

CLightInf* CLightInf::Copy() {
  mirq::MarkProjectChanged();
  return core_->effect ? core_->effect->CopyLight(this) : nullptr;
}
