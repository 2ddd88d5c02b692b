// Shape and filter effects: their types, what kind each type is, and the settings the effect
// interfaces take.
#pragma once

#include <cstdint>

// Indexes the effect-type table; a value outside 0..8 is no type and is refused.
enum FX_TYPE : uint32_t {
  FX_NONE = 0,
  FX_RIPPLE = 1,
  FX_PEEL = 2,
  FX_EDGE_WIPE = 3,  // a reserved filter without an effect
  FX_SPHERE = 4,
  FX_FONT = 5,
  FX_GREY_SHADE = 6,
  FX_CHANGE = 7,
  FX_GREY_TRANSIT = 8,
};

// What an effect attaches to: shapes to objects (a vertex fragment), filters to media.
enum FX_KIND : int32_t {
  FX_KIND_NONE = 0,
  FX_KIND_SHAPE = 1,
  FX_KIND_FILTER = 2,
};

enum PLANE_TYPE : int32_t {
  PLANE_XY = 0,
  PLANE_YZ = 1,
  PLANE_ZX = 2,
};

enum PEEL_TYPE : int32_t {
  PEEL_ROLL = 0,  // keeps rolling
  PEEL_TURN = 1,  // half a turn, then flat on its back
};
