// Value records that hosts pass to and receive from the track members of the interface classes.
// Each is stored in files exactly as laid out here: its fields in order, 32 bits each,
// little-endian, no padding.
#pragma once

#include <cstdint>

#include "mirq/MirqMath.h"

// A colour with 8 bits of meaning per channel; consumers cap each channel at 255.
struct _ColorDataParams {
  uint32_t red = 0;
  uint32_t green = 0;
  uint32_t blue = 0;
};

// Percent of a texture cut away from each edge: top and bottom of its height, left and right
// of its width.
struct _CutOutDataParams {
  float top = 0;
  float bottom = 0;
  float left = 0;
  float right = 0;
};

// One key of a node's path. Rotation is in radians about X, Y and Z; scale is a factor.
// The reserved word is always 0 and only kept for the file layout.
struct _TransformDataParams {
  D3DXVECTOR3 position;
  D3DXVECTOR3 rotation;
  D3DXVECTOR3 scale{1, 1, 1};
  uint32_t reserved = 0;
};

static_assert(sizeof(_ColorDataParams) == 12);
static_assert(sizeof(_CutOutDataParams) == 16);
static_assert(sizeof(_TransformDataParams) == 40);
