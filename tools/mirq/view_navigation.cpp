#include "view_navigation.h"

#include <mirq/mirq.h>

#include <algorithm>
#include <cmath>

#include "view_bounds.h"

namespace mirq_tool {
namespace {

constexpr float kInitialOrthoWidth = 10;
constexpr float kSmallestOrthoWidth = 0.5f;
constexpr double kRadiansPerPixel = 0.005;
constexpr double kPerspectiveUnitsPerPixel = 0.02;
constexpr float kPerspectiveStepPerNotch = 0.5f;
constexpr float kOrthoZoomPerNotch = 0.1f;
constexpr float kOrthoAspect = 0.75f;  // the height of views 2 and 3 to their width
constexpr float kMargin = 1.2f;        // room round the objects when framed
// Where the engine's view cameras start: the perspective eye, the point its line of sight
// crosses and the direction it keeps (moved along by the scale); the centres of views 2 and 3.
const D3DXVECTOR3 kPerspectiveEye(10, 8, -4);
const D3DXVECTOR3 kPerspectiveLook(-1, -1, 1);
constexpr float kPerspectiveHalfField = D3DX_PI / 8;
const D3DXVECTOR2 kSideCentre(5, 0);    // z, y
const D3DXVECTOR2 kTopCentre(0, 3.75f);  // x, z

}  // namespace

ViewNavigation::ViewNavigation(CMirqInf* engine) : engine_(engine) {
  for (int view = 1; view <= 3; ++view) Reset(view);
}

void ViewNavigation::Drag(int view, bool pan, double dx, double dy, int width, int height) {
  if (!Editor(view) || width <= 0 || height <= 0) return;
  if (view == 1 && !pan) {
    engine_->RotateCamera({static_cast<float>(dx * kRadiansPerPixel), static_cast<float>(dy * kRadiansPerPixel)});
    return;
  }
  // The scene follows the pointer: the camera moves the other way across the screen.
  const double across = view == 1 ? kPerspectiveUnitsPerPixel : orthoWidth_[view] / width;
  const double down = view == 1 ? kPerspectiveUnitsPerPixel : orthoWidth_[view] * kOrthoAspect / height;
  const D3DXVECTOR2 moved(static_cast<float>(-dx * across), static_cast<float>(dy * down));
  if (engine_->MoveCamera(view, moved) == S_OK) pan_[view] = pan_[view] + moved;
}

void ViewNavigation::Zoom(int view, double notches) {
  if (!Editor(view) || notches == 0) return;
  if (view == 1) {
    // The perspective eye steps along its look direction.
    engine_->SetOrthScale(view, {0, static_cast<float>(notches) * kPerspectiveStepPerNotch});
    return;
  }
  const float amount = -static_cast<float>(notches) * orthoWidth_[view] * kOrthoZoomPerNotch;
  // The engine lets the width reach zero or below, which shows nothing.
  if (orthoWidth_[view] + amount < kSmallestOrthoWidth) return;
  if (engine_->SetOrthScale(view, {0, amount}) == S_OK) orthoWidth_[view] += amount;
}

void ViewNavigation::Reset(int view) {
  if (!Editor(view) || engine_->ResetCamera(view) != S_OK) return;
  if (view >= 2) orthoWidth_[view] = kInitialOrthoWidth, pan_[view] = {};
  Frame(view);
}

void ViewNavigation::Frame(int view) {
  const std::optional<SceneBox> box = ObjectBounds(engine_->GetEffect());
  if (!box) return;
  const D3DXVECTOR3 centre = box->Centre(), size = box->high - box->low;
  if (view == 1) {
    // Back along the line of sight until a sphere round the box fits the field of view; the
    // camera moves sideways and up in x and y, and along its line for the rest.
    D3DXVECTOR3 look;
    D3DXVec3Normalize(&look, &kPerspectiveLook);
    const float distance = kMargin * 0.5f * D3DXVec3Length(&size) / std::sin(kPerspectiveHalfField);
    const D3DXVECTOR3 step = centre - look * distance - kPerspectiveEye;
    const float along = step.z / kPerspectiveLook.z;
    engine_->MoveCamera(1, {step.x - along * kPerspectiveLook.x, step.y - along * kPerspectiveLook.y});
    engine_->SetOrthScale(1, {0, along});
    return;
  }
  const D3DXVECTOR2 across = view == 2 ? D3DXVECTOR2(size.z, size.y) : D3DXVECTOR2(size.x, size.z);
  const D3DXVECTOR2 middle = view == 2 ? D3DXVECTOR2(centre.z, centre.y) : D3DXVECTOR2(centre.x, centre.z);
  const D3DXVECTOR2 moved = middle - (view == 2 ? kSideCentre : kTopCentre);
  if (engine_->MoveCamera(view, moved) == S_OK) pan_[view] = pan_[view] + moved;
  const float width = std::max({kSmallestOrthoWidth, across.x, across.y / kOrthoAspect}) * kMargin;
  if (engine_->SetOrthScale(view, {0, width - orthoWidth_[view]}) == S_OK) orthoWidth_[view] = width;
}

}  // namespace mirq_tool
