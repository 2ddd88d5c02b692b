// A UV sphere around the origin as a plain triangle list, front faces outwards (clockwise as
// seen from outside). Its poles lie on the z axis.
#pragma once

#include <vector>

#include "scene/mesh_data.h"

namespace mirq {

// slices around the z axis, stacks from pole to pole; each at least 3 and 2. Texture
// coordinates are left 0 for the caller to map.
std::vector<MeshVertex> BuildSphere(float radius, int slices, int stacks);

}  // namespace mirq
