#include "fx/sphere_shape_fx.h"

#include <algorithm>
#include <cmath>

#include "fx/progress_payload.h"
#include "fx/track_at.h"
#include "gfx/program.h"
#include "mirq/CSphereShapeFxInf.h"

namespace {

constexpr float kRadius = 3.0f;

D3DXVECTOR3 Normalized(const D3DXVECTOR3& v) {
  D3DXVECTOR3 n;
  D3DXVec3Normalize(&n, &v);
  return n;
}

}  // namespace

CSphereShapeFxCore::CSphereShapeFxCore() : CBaseFxCore(FX_SPHERE), inf_(std::make_unique<CSphereShapeFxInf>(this)) {
  progress_.SetClamp(0.0f, 100.0f);
}

CSphereShapeFxCore::CSphereShapeFxCore(const CSphereShapeFxCore& other)
    : CBaseFxCore(other),
      progressControl(other.progressControl),
      progress_(other.progress_),
      inf_(std::make_unique<CSphereShapeFxInf>(this)) {}

CSphereShapeFxCore::~CSphereShapeFxCore() = default;

CBaseFxInf* CSphereShapeFxCore::GetFxInf() { return inf_.get(); }

std::unique_ptr<CBaseFxCore> CSphereShapeFxCore::Clone() const { return std::make_unique<CSphereShapeFxCore>(*this); }

long CSphereShapeFxCore::SetShaderParam(mirq::ShapeFxOwner& owner, float progress) {
  mirq::gfx::Program* program = owner.VertexProgram();
  return program && program->SetFloat("mSphereProgress", mirq::TrackAt(progress_, progress)) ? S_OK : E_FAIL;
}

// The fragment's steps. On the z axis (s = 0) the ball's normal scale (3 / s)^2 has no value;
// there the normal blends to the ball's without it.
void CSphereShapeFxCore::MorphVertex(D3DXVECTOR3& p, D3DXVECTOR3& n, float m) {
  const float s = std::sqrt(p.x * p.x + p.y * p.y);
  const float scale = s > 0 ? (kRadius / s) * (kRadius / s) : 1.0f;
  if (s < kRadius) {
    const float g = n.z < 0 ? -1.0f : 1.0f;
    const D3DXVECTOR3 d = Normalized(D3DXVECTOR3(p.x, p.y, g * std::sqrt(kRadius * kRadius - s * s)));
    const float a1 = s * d.z;
    const float a2 = std::sqrt(std::max(0.0f, s * s - a1 * a1));
    const float a3 = std::sqrt(kRadius * kRadius - a1 * a1);
    const float dist = a3 - a2;
    const D3DXVECTOR3 onBall = p + d * dist;
    p = p + d * (dist * m);
    n = Normalized(n) * (1 - m) + Normalized(onBall) * (m * scale);
  } else {
    const float k = (kRadius - s) * m / s;
    p.x += p.x * k;
    p.y += p.y * k;
    p.z *= 1 - m;
    n = Normalized(n) * (1 - m) + Normalized(p) * (m * scale);
  }
}

long CSphereShapeFxCore::UpdateVertices(mirq::ShapeFxOwner&, std::span<const mirq::ShapeFxPart> parts,
                                        float progress) {
  const float m = mirq::TrackAt(progress_, progress);
  for (const mirq::ShapeFxPart& part : parts) {
    for (size_t i = 0; i < part.count; ++i) {
      float* v = part.vertices + i * mirq::ShapeFxPart::kFloatsPerVertex;
      D3DXVECTOR3 position(v[0], v[1], v[2]), normal(v[3], v[4], v[5]);
      MorphVertex(position, normal, m);
      v[0] = position.x;
      v[1] = position.y;
      v[2] = position.z;
      v[3] = normal.x;
      v[4] = normal.y;
      v[5] = normal.z;
    }
  }
  return S_OK;
}

long CSphereShapeFxCore::SaveFx(mirq::BinaryWriter& out, int) const {
  return mirq::SaveProgressPayload(out, progressControl, progress_);
}

long CSphereShapeFxCore::LoadFx(mirq::BinaryReader& in, const mirq::EmbeddedFileTable*) {
  return mirq::LoadProgressPayload(in, progressControl, progress_);
}
