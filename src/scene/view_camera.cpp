#include "scene/view_camera.h"

#include <cmath>

#include "mirq/MirqTypes.h"

namespace {

D3DXMATRIX LookAt(const D3DXVECTOR3& eye, const D3DXVECTOR3& at, const D3DXVECTOR3& up) {
  D3DXMATRIX view;
  D3DXMatrixLookAtLH(&view, &eye, &at, &up);
  return view;
}

D3DXVECTOR3 TransformPoint(const D3DXVECTOR3& v, const D3DXMATRIX& m) {
  D3DXVECTOR3 out;
  D3DXVec3TransformCoord(&out, &v, &m);
  return out;
}

}  // namespace

ViewCamera::ViewCamera(VIEW_TYPE viewType)
    : target(0, 0, 1), up(0, 1, 0), right(1, 0, 0), type(viewType), view(LookAt(eye, {0, 0, 1}, {0, 1, 0})) {}

long ViewCamera::Rotate(const D3DXVECTOR3& translation, float yaw, float pitch) {
  if (type != VIEW_PERSPECTIVE) return E_FAIL;
  D3DXMATRIX turn;
  D3DXMatrixRotationY(&turn, yaw);
  target = TransformPoint(target, turn);
  right = TransformPoint(right, turn);
  up = TransformPoint(up, turn);
  D3DXMatrixRotationAxis(&turn, &right, pitch);
  target = TransformPoint(target, turn);
  up = TransformPoint(up, turn);
  eye += translation;
  lookAt = eye + target;
  viewUp = up;
  view = LookAt(eye, lookAt, viewUp);
  return S_OK;
}

long ViewCamera::Move(int viewNumber, const D3DXVECTOR2& d) {
  if (type == VIEW_PERSPECTIVE) return E_FAIL;
  if (viewNumber == 2) {
    eye.z += d.x;
    eye.y += d.y;
    target.z += d.x;
    target.y += d.y;
  } else if (viewNumber == 3) {
    eye.x += d.x;
    eye.z += d.y;
    target.x += d.x;
    target.z += d.y;
  }
  view = LookAt(eye, target, up);
  return S_OK;
}

long ViewCamera::Scale(float amount) {
  if (type == VIEW_PERSPECTIVE) return Rotate(target * amount, 0, 0);
  orthoWidth += amount;
  orthoHeight = orthoWidth * 0.75f;
  return S_OK;
}

long ViewCamera::Reset() {
  orthoWidth = 10.0f;
  orthoHeight = 7.5f;
  switch (type) {
    case VIEW_PERSPECTIVE:
      eye = {10, 8, -4};
      view = LookAt(eye, {9, 7, -3}, {0, 1, 0});
      right = {1, 0, 1};
      target = {-1, -1, 1};
      up = {0, 1, 0};
      return Rotate({0, 0, 0}, 0, 0);
    case VIEW_SIDE:
      eye = {100, 0, 5};
      target = {99, 0, 5};
      up = {0, 1, 0};
      break;
    case VIEW_TOP:
      eye = {0, 100, 3.75f};
      target = {0, 99, 3.75f};
      up = {0, 0, 1};
      break;
  }
  view = LookAt(eye, target, up);
  return S_OK;
}

float OrthScaleAmount(const D3DXVECTOR2& d) {
  float length = D3DXVec2Length(&d);
  float c = length > 0.0f ? d.x / length : 0.0f;
  if (std::fabs(c) < 0.1f) return d.y;
  if (std::fabs(c) > 0.9f) return -d.x;
  return c < 0.0f ? -length : length;
}
