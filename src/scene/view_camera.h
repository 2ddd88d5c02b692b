// The editor's view cameras: one perspective view and two orthographic views (side and top),
// navigated by the host. They belong to the engine and outlive effects.
#pragma once

#include <cstdint>

#include "mirq/MirqMath.h"

enum VIEW_TYPE : int32_t {
  VIEW_PERSPECTIVE = 0,
  VIEW_SIDE = 1,
  VIEW_TOP = 2,
};

struct ViewCamera {
  D3DXVECTOR3 eye;
  D3DXVECTOR3 target;  // perspective: the look direction; orthographic: the look-at point
  D3DXVECTOR3 up;
  D3DXVECTOR3 right;  // perspective: the pitch axis
  D3DXVECTOR3 lookAt;  // perspective: eye + direction as last used
  D3DXVECTOR3 viewUp;
  float orthoWidth = 10.0f;
  float orthoHeight = 7.5f;
  VIEW_TYPE type = VIEW_PERSPECTIVE;
  D3DXMATRIX view;

  // At the origin looking along +Z; Reset then places it for its view.
  explicit ViewCamera(VIEW_TYPE viewType);

  // Perspective only: turns by yaw about Y, then by pitch about the right axis, and moves.
  long Rotate(const D3DXVECTOR3& translation, float yaw, float pitch);
  // Orthographic only: pans in the view's plane (view 2 is the side, view 3 the top view).
  long Move(int viewNumber, const D3DXVECTOR2& d);
  // Perspective: moves along the look direction; orthographic: widens the view.
  long Scale(float amount);
  long Reset();
};

// How far a drag of d zooms: vertical drags by d.y, horizontal ones by -d.x, diagonal ones by
// their length, with the sign of their x direction.
float OrthScaleAmount(const D3DXVECTOR2& d);
