#include "view_navigation.h"

#include <mirq/mirq.h>

namespace mirq_tool {
namespace {

constexpr float kInitialOrthoWidth = 10;
constexpr float kSmallestOrthoWidth = 0.5f;
constexpr double kRadiansPerPixel = 0.005;
constexpr double kPerspectiveUnitsPerPixel = 0.02;
constexpr float kPerspectiveStepPerNotch = 0.5f;
constexpr float kOrthoZoomPerNotch = 0.1f;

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
  const double down = view == 1 ? kPerspectiveUnitsPerPixel : orthoWidth_[view] * 0.75 / height;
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
}

}  // namespace mirq_tool
