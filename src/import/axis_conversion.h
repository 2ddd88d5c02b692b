// Models come in a right-handed, Y-up frame with column vectors; the engine draws in a
// left-handed frame with row vectors. Exchanging the second and third axes of every point and
// matrix (and transposing matrices) takes one into the other.
#pragma once

#include <assimp/matrix4x4.h>
#include <assimp/vector3.h>

#include "mirq/MirqMath.h"

namespace mirq {

D3DXMATRIX ToEngineMatrix(const aiMatrix4x4& m);
D3DXVECTOR3 ToEngineVector(const aiVector3D& v);

}  // namespace mirq
