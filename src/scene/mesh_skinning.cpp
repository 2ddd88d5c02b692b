#include "scene/mesh_skinning.h"

#include <algorithm>

namespace mirq {
namespace {

constexpr float kSkeletalFrames = 99.0f;

}  // namespace

size_t BoneFrameAt(float t, size_t frames) {
  float f = t * kSkeletalFrames;
  if (!(f >= 1.0f)) return 0;
  return std::min(static_cast<size_t>(f), frames - 1);
}

D3DXVECTOR3 SkinnedPosition(const SkinVertex& v, const std::vector<BoneKey>& bones) {
  D3DXVECTOR3 sum;
  bool moved = false;
  for (int k = 0; k < 4 && static_cast<float>(k) < v.weightCount; ++k) {
    float index = v.boneIndices[k];
    if (!(index >= 0.0f && index < static_cast<float>(bones.size()))) continue;
    const D3DXMATRIX& m = bones[static_cast<size_t>(index)].matrix;
    float w = v.boneWeights[k];
    sum += D3DXVECTOR3(v.x * m._11 + v.y * m._21 + v.z * m._31 + m._41, v.x * m._12 + v.y * m._22 + v.z * m._32 + m._42,
                       v.x * m._13 + v.y * m._23 + v.z * m._33 + m._43) *
           w;
    moved = true;
  }
  return moved ? sum : D3DXVECTOR3(v.x, v.y, v.z);
}

void SkinVertexPosition(SkinVertex& v, const std::vector<BoneKey>& bones) {
  const D3DXVECTOR3 p = SkinnedPosition(v, bones);
  v.x = p.x;
  v.y = p.y;
  v.z = p.z;
}

}  // namespace mirq
