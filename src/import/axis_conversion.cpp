#include "import/axis_conversion.h"

#include <assimp/matrix4x4.inl>

namespace mirq {
namespace {

constexpr int kSwap[4] = {0, 2, 1, 3};

}  // namespace

D3DXMATRIX ToEngineMatrix(const aiMatrix4x4& m) {
  D3DXMATRIX out;
  // Row i, column j of the row-vector matrix is row j, column i of the column-vector one.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) out.m[i][j] = static_cast<float>(m[kSwap[j]][kSwap[i]]);
  return out;
}

D3DXVECTOR3 ToEngineVector(const aiVector3D& v) { return D3DXVECTOR3(v.x, v.z, v.y); }

}  // namespace mirq
