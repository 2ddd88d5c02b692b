#include "fx/peel_shape_fx.h"

#include <cmath>

#include "fx/track_at.h"
#include "gfx/program.h"
#include "mirq/CPeelShapeFxInf.h"

using mirq::TrackAt;

namespace {

constexpr float kTwoPi = 6.2831855f;

// The sheet's "up" and "out" axes of a plane, as indices into x, y, z.
struct Axes {
  int up, out;
};
constexpr Axes kAxes[] = {{1, 2}, {2, 0}, {0, 1}};

bool IsPlane(PLANE_TYPE plane) { return plane >= PLANE_XY && plane <= PLANE_ZX; }

// The turn of the peel line within the plane: about z for XY, x for YZ, y for the others.
D3DXMATRIX PlaneRotation(PLANE_TYPE plane, float angle) {
  D3DXMATRIX m;
  if (plane == PLANE_XY) D3DXMatrixRotationZ(&m, angle);
  else if (plane == PLANE_YZ) D3DXMatrixRotationX(&m, angle);
  else D3DXMatrixRotationY(&m, angle);
  return m;
}

// The roll of a vertex's normal in the working copy: about x, y and z for the three planes.
D3DXMATRIX RollRotation(PLANE_TYPE plane, float a) {
  D3DXMATRIX m;
  if (plane == PLANE_XY) D3DXMatrixRotationX(&m, a);
  else if (plane == PLANE_YZ) D3DXMatrixRotationY(&m, a);
  else D3DXMatrixRotationZ(&m, a);
  return m;
}

void Transform(float* p, const D3DXMATRIX& m) {
  D3DXVECTOR3 v(p[0], p[1], p[2]), out;
  D3DXVec3TransformCoord(&out, &v, &m);
  p[0] = out.x;
  p[1] = out.y;
  p[2] = out.z;
}

}  // namespace

CPeelShapeFxCore::CPeelShapeFxCore() : CBaseFxCore(FX_PEEL), inf_(std::make_unique<CPeelShapeFxInf>(this)) {
  progress_.SetClamp(0.0f, 100.0f);
}

CPeelShapeFxCore::CPeelShapeFxCore(const CPeelShapeFxCore& other)
    : CBaseFxCore(other),
      peelType(other.peelType),
      startHeight(other.startHeight),
      progressControl(other.progressControl),
      plane_(other.plane_),
      relink_(other.relink_),
      speed_(other.speed_),
      radius_(other.radius_),
      angle_(other.angle_),
      progress_(other.progress_),
      inf_(std::make_unique<CPeelShapeFxInf>(this)) {}

CPeelShapeFxCore::~CPeelShapeFxCore() = default;

CBaseFxInf* CPeelShapeFxCore::GetFxInf() { return inf_.get(); }

std::unique_ptr<CBaseFxCore> CPeelShapeFxCore::Clone() const { return std::make_unique<CPeelShapeFxCore>(*this); }

const char* CPeelShapeFxCore::GetFragmentName() const {
  // A value outside the three planes turns the line about y, as the ZX sheet does.
  if (plane_ == PLANE_XY) return "PeelRenderVS_XYFragment";
  if (plane_ == PLANE_YZ) return "PeelRenderVS_YZFragment";
  return "PeelRenderVS_ZXFragment";
}

void CPeelShapeFxCore::SetPlane(PLANE_TYPE plane) {
  if (plane != plane_) relink_ = 1;
  plane_ = plane;
}

float CPeelShapeFxCore::LineProgress(float progress) const {
  return progressControl != 0 ? TrackAt(progress_, progress) / 100.0f : progress;
}

long CPeelShapeFxCore::SetShaderParam(mirq::ShapeFxOwner& owner, float progress) {
  if (relink_) {
    relink_ = 0;
    owner.RelinkShaders();
  }
  mirq::gfx::Program* program = owner.VertexProgram();
  if (!program) return S_OK;
  const float angle = TrackAt(angle_, progress);
  float radius = TrackAt(radius_, progress);
  const float speed = TrackAt(speed_, progress);
  // A negative radius rolls to the other side: the fragment mirrors z instead.
  float dir = 1;
  if (radius < 0) {
    radius = -radius;
    dir = -1;
  }
  program->SetInt("PeelType", peelType != PEEL_ROLL ? 1 : 0);
  program->SetFloat("StarHeight", startHeight);
  program->SetFloat("Progress", LineProgress(progress));
  program->SetFloat("Speed", speed);
  program->SetFloat("peelDir", dir);
  program->SetFloat("Radiue", radius);
  program->SetMatrix("Rotate", PlaneRotation(plane_, angle));
  program->SetMatrix("InverseRotate", PlaneRotation(plane_, -angle));
  return S_OK;
}

// Not the fragment's shape: the radius shrinks by 2 % per radian rolled (the fragment: by
// 10 % per turn), the rolled part is offset by its own radius, unpeeled vertices are not
// flattened and a negative radius is not mirrored. Bounds and picking use this shape.
long CPeelShapeFxCore::UpdateVertices(mirq::ShapeFxOwner&, std::span<const mirq::ShapeFxPart> parts,
                                      float progress) {
  if (!IsPlane(plane_)) return S_OK;
  const float angle = TrackAt(angle_, progress);
  const float radius = TrackAt(radius_, progress);
  const float speed = TrackAt(speed_, progress);
  const float perimeter = radius * kTwoPi;
  const float q = LineProgress(progress);
  const float base = q * speed + startHeight;
  const D3DXMATRIX rotate = PlaneRotation(plane_, angle), inverse = PlaneRotation(plane_, -angle);
  const Axes axes = kAxes[plane_];
  for (const mirq::ShapeFxPart& part : parts) {
    for (size_t i = 0; i < part.count; ++i) {
      float* p = part.vertices + i * mirq::ShapeFxPart::kFloatsPerVertex;
      Transform(p, rotate);
      float len = p[axes.up] - base;
      float cut = 0;
      if (len > perimeter * 0.5f && peelType != PEEL_ROLL) {
        cut = len - perimeter * 0.5f;
        len = perimeter * 0.5f;
      }
      if (len >= 0) {
        const float a = len / perimeter * kTwoPi;
        const float r = radius - a * radius * 0.02f;
        p[axes.out] = r * std::cos(a) - r;
        p[axes.up] = base + std::sin(a) * r - cut;
        D3DXVECTOR3 normal(0, 0, p[5]), rolled;
        const D3DXMATRIX roll = RollRotation(plane_, a);
        D3DXVec3TransformNormal(&rolled, &normal, &roll);
        p[3] = rolled.x;
        p[4] = rolled.y;
        p[5] = rolled.z;
      }
      Transform(p, inverse);
    }
  }
  return S_OK;
}

long CPeelShapeFxCore::SaveFx(mirq::BinaryWriter& out, int) const {
  out.write(static_cast<int32_t>(plane_));
  out.write(static_cast<int32_t>(peelType));
  out.write(startHeight);
  out.write(progressControl);
  if (speed_.SaveTrack(out) != S_OK || radius_.SaveTrack(out) != S_OK || angle_.SaveTrack(out) != S_OK) return E_FAIL;
  return progress_.SaveTrack(out) == S_OK && out.ok() ? S_OK : E_FAIL;
}

// The relink flag stays as it is: the file readers relink the owner after its records.
long CPeelShapeFxCore::LoadFx(mirq::BinaryReader& in, const mirq::EmbeddedFileTable*) {
  int32_t storedPlane = 0, storedType = 0;
  if (!in.read(storedPlane) || !in.read(storedType) || !in.read(startHeight) || !in.read(progressControl))
    return E_FAIL;
  plane_ = static_cast<PLANE_TYPE>(storedPlane);
  peelType = static_cast<PEEL_TYPE>(storedType);
  if (speed_.LoadTrack(in) != S_OK || radius_.LoadTrack(in) != S_OK || angle_.LoadTrack(in) != S_OK) return E_FAIL;
  return progress_.LoadTrack(in);
}
