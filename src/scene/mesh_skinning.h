// How a mesh object moves its skinned vertices on the CPU and boxes them: objects do it at
// every bone frame, and previews of meshes that are not yet objects frame them the same way.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "scene/mesh_data.h"

namespace mirq {

// The box of a mesh object reaches this far past its vertices.
constexpr float kMeshBoxMargin = 0.015f;

// The frame of skeletal time t (0..1 spans frames 0..99), within the frames there are; NaN
// gives frame 0.
size_t BoneFrameAt(float t, size_t frames);

// Where the bones put a vertex. Indices outside the frame's bones count for nothing; a vertex
// no bone moves keeps its position.
D3DXVECTOR3 SkinnedPosition(const SkinVertex& v, const std::vector<BoneKey>& bones);

// Moves one vertex to its skinned position.
void SkinVertexPosition(SkinVertex& v, const std::vector<BoneKey>& bones);

// Widens lo..hi to take in p; any says whether it holds a point yet.
inline void Widen(const D3DXVECTOR3& p, D3DXVECTOR3& lo, D3DXVECTOR3& hi, bool& any) {
  if (!any) {
    lo = hi = p;
    any = true;
  }
  lo = D3DXVECTOR3(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
  hi = D3DXVECTOR3(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
}

// The box is kept in locals over the walk: through the references every vertex stored it.
template <typename Vertex>
void Widen(const std::vector<Vertex>& vertices, D3DXVECTOR3& lo, D3DXVECTOR3& hi, bool& any) {
  if (vertices.empty()) return;
  D3DXVECTOR3 l = lo, h = hi;
  if (!any) l = h = D3DXVECTOR3(vertices.front().x, vertices.front().y, vertices.front().z);
  for (const Vertex& v : vertices) {
    l = D3DXVECTOR3(std::min(l.x, v.x), std::min(l.y, v.y), std::min(l.z, v.z));
    h = D3DXVECTOR3(std::max(h.x, v.x), std::max(h.y, v.y), std::max(h.z, v.z));
  }
  lo = l;
  hi = h;
  any = true;
}

}  // namespace mirq
