#include "fx/ripple_shape_fx.h"

#include <cmath>

#include "fx/track_at.h"
#include "gfx/program.h"
#include "mirq/CRippleShapeFxInf.h"

using mirq::TrackAt;

namespace {
constexpr float kTwoPi = 6.2831855f;
}  // namespace

CRippleShapeFxCore::CRippleShapeFxCore() : CBaseFxCore(FX_RIPPLE), inf_(std::make_unique<CRippleShapeFxInf>(this)) {
  height_.SetClamp(-1.0f, 1.0f);
  progress_.SetClamp(0.0f, 100.0f);
}

CRippleShapeFxCore::CRippleShapeFxCore(const CRippleShapeFxCore& other)
    : CBaseFxCore(other),
      plane(other.plane),
      rippleType(other.rippleType),
      progressControl(other.progressControl),
      height_(other.height_),
      centre_(other.centre_),
      frequency_(other.frequency_),
      progress_(other.progress_),
      inf_(std::make_unique<CRippleShapeFxInf>(this)) {}

CRippleShapeFxCore::~CRippleShapeFxCore() = default;

CBaseFxInf* CRippleShapeFxCore::GetFxInf() { return inf_.get(); }

std::unique_ptr<CBaseFxCore> CRippleShapeFxCore::Clone() const { return std::make_unique<CRippleShapeFxCore>(*this); }

CRippleShapeFxCore::Wave CRippleShapeFxCore::WaveAt(float progress) const {
  const float v = progressControl != 0 ? TrackAt(progress_, progress) : progress;
  return {v * kTwoPi, TrackAt(height_, progress), TrackAt(centre_, progress), TrackAt(frequency_, progress)};
}

long CRippleShapeFxCore::SetShaderParam(mirq::ShapeFxOwner& owner, float progress) {
  mirq::gfx::Program* program = owner.VertexProgram();
  if (!program) return E_FAIL;
  const Wave wave = WaveAt(progress);
  const bool written = program->SetFloat("mRippleProgress", wave.phase) &&
                       program->SetFloat("mRippleHeight", wave.height) &&
                       program->SetValue("mRippleCenterPos", &wave.centre, sizeof wave.centre) &&
                       program->SetValue("mRippleFrequency", &wave.frequency, sizeof wave.frequency);
  return written ? S_OK : E_FAIL;
}

long CRippleShapeFxCore::UpdateVertices(mirq::ShapeFxOwner&, std::span<const mirq::ShapeFxPart> parts,
                                        float progress) {
  const Wave wave = WaveAt(progress);
  for (const mirq::ShapeFxPart& part : parts) {
    for (size_t i = 0; i < part.count; ++i) {
      float* v = part.vertices + i * mirq::ShapeFxPart::kFloatsPerVertex;
      const float dx = (v[0] - wave.centre.x) * wave.frequency.x;
      const float dy = (v[1] - wave.centre.y) * wave.frequency.y;
      v[2] += std::sin(std::sqrt(dx * dx + dy * dy) + wave.phase) * wave.height;
    }
  }
  return S_OK;
}

long CRippleShapeFxCore::SaveFx(mirq::BinaryWriter& out, int) const {
  out.write(static_cast<int32_t>(plane));
  out.write(rippleType);
  out.write(progressControl);
  if (height_.SaveTrack(out) != S_OK || centre_.SaveTrack(out) != S_OK || frequency_.SaveTrack(out) != S_OK)
    return E_FAIL;
  return progress_.SaveTrack(out) == S_OK && out.ok() ? S_OK : E_FAIL;
}

long CRippleShapeFxCore::LoadFx(mirq::BinaryReader& in, const mirq::EmbeddedFileTable*) {
  int32_t storedPlane = 0;
  if (!in.read(storedPlane) || !in.read(rippleType) || !in.read(progressControl)) return E_FAIL;
  plane = static_cast<PLANE_TYPE>(storedPlane);
  if (height_.LoadTrack(in) != S_OK || centre_.LoadTrack(in) != S_OK || frequency_.LoadTrack(in) != S_OK)
    return E_FAIL;
  return progress_.LoadTrack(in);
}
