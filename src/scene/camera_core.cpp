#include "scene/camera_core.h"


CCameraCore::CCameraCore(CEffectCore* effect) : inf_(std::make_unique<CCameraInf>(this)) {
  viewArea.SetClamp(0, D3DX_PI);
  D3DXVECTOR3 up = upPoint_ - eye_;
  D3DXMatrixLookAtLH(&view_, &eye_, &lookAt_, &up);
  SetEffect(effect);
  CreatePathGizmo();
}

CCameraCore::~CCameraCore() = default;

void CCameraCore::UpdateCameraView() {
  const D3DXMATRIX& w = LocalMatrix();
  const D3DXVECTOR3 origin(0, 0, 0), forward(0, 0, 1), above(0, 1, 0);
  D3DXVec3TransformCoord(&eye_, &origin, &w);
  D3DXVec3TransformCoord(&lookAt_, &forward, &w);
  D3DXVec3TransformCoord(&upPoint_, &above, &w);
  D3DXVECTOR3 up = upPoint_ - eye_;
  D3DXMatrixLookAtLH(&view_, &eye_, &lookAt_, &up);
}

float CCameraCore::BuildCameraFrustum(float progress, std::array<mirq::ColorVertex, 8>& lines) const {
  // A track that cannot be evaluated (a file's path without end keys) gives the default view.
  float area = kDefaultViewArea;
  viewArea.GetValue(progress, area);
  const mirq::SceneContext& context = Context();
  float aspect = static_cast<float>(context.width()) / static_cast<float>(context.height());
  D3DXMATRIX projection;
  D3DXMatrixPerspectiveFovLH(&projection, area, aspect, 0.1f, 100.0f);

  constexpr float kLength = 20.0f;
  const float x = 1.0f / projection._11 * kLength, y = 1.0f / projection._22 * kLength;
  const D3DXVECTOR2 corners[] = {{-x, y}, {x, y}, {x, -y}, {-x, -y}};
  for (size_t i = 0; i < 4; ++i) {
    lines[2 * i] = {0, 0, 0, kFrustumColor};
    lines[2 * i + 1] = {corners[i].x, corners[i].y, kLength, kFrustumColor};
  }
  return area;
}
