#include "render/sphere_mesh.h"

#include <algorithm>
#include <cmath>

namespace mirq {

std::vector<MeshVertex> BuildSphere(float radius, int slices, int stacks) {
  slices = std::max(slices, 3);
  stacks = std::max(stacks, 2);
  auto at = [&](int slice, int stack) {
    float theta = D3DX_PI * static_cast<float>(stack) / static_cast<float>(stacks);  // from +z
    float phi = 2 * D3DX_PI * static_cast<float>(slice) / static_cast<float>(slices);
    D3DXVECTOR3 n(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta));
    return MeshVertex{n.x * radius, n.y * radius, n.z * radius, n.x, n.y, n.z, 0, 0};
  };
  std::vector<MeshVertex> triangles;
  triangles.reserve(static_cast<size_t>(slices) * static_cast<size_t>(stacks) * 6);
  for (int stack = 0; stack < stacks; ++stack) {
    for (int slice = 0; slice < slices; ++slice) {
      MeshVertex a = at(slice, stack), b = at(slice + 1, stack);
      MeshVertex c = at(slice, stack + 1), d = at(slice + 1, stack + 1);
      // Seen from outside with y up, a slice step turns counter-clockwise about +z and a stack
      // step moves towards -z; a, c, b then runs clockwise. The quads at the poles have one
      // corner twice: their degenerate half is left out.
      if (stack > 0) triangles.insert(triangles.end(), {a, c, b});
      if (stack < stacks - 1) triangles.insert(triangles.end(), {b, c, d});
    }
  }
  return triangles;
}

}  // namespace mirq
