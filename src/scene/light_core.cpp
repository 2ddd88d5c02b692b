#include "scene/light_core.h"

CLightCore::CLightCore() : CLightCore(mirq::SceneContext::Detached()) {}

CLightCore::CLightCore(const mirq::SceneContext& context) : inf_(std::make_unique<CLightInf>(this)) {
  brightness.SetClamp(0, 100);
  attenuation.SetClamp(0, 100);
  coneAngle.SetClamp(0, 90);
  coneSoftness.SetClamp(0, 128);
  setName(context.language() == MIRQ_LANGUAGE_CHINESE ? L"光" : L"light");
}

CLightCore::CLightCore(const CLightCore& other)
    : CTransformCore(other), type(other.type), inf_(std::make_unique<CLightInf>(this)) {
  color.AssignTrack(other.color);
  brightness.AssignTrack(other.brightness);
  attenuation.AssignTrack(other.attenuation);
  coneAngle.AssignTrack(other.coneAngle);
  coneSoftness.AssignTrack(other.coneSoftness);
  setName(L"light");
}

CLightCore::~CLightCore() = default;

void CLightCore::setName(const wchar_t* name) { name_.assign(name); }

D3DXVECTOR3 CLightCore::GetLightDirection(float progress) const {
  _TransformDataParams v;
  Path().GetValue(progress, v);
  D3DXMATRIX rx, ry, rz;
  D3DXMatrixRotationX(&rx, v.rotation.x);
  D3DXMatrixRotationY(&ry, v.rotation.y);
  D3DXMatrixRotationZ(&rz, v.rotation.z);
  D3DXMATRIX r = rx * ry * rz;
  return {-r._31, -r._32, -r._33};
}
