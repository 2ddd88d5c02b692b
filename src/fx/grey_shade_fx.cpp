#include "fx/grey_shade_fx.h"

#include "fx/progress_payload.h"
#include "fx/track_at.h"
#include "gfx/effect.h"
#include "gfx/texture.h"
#include "mirq/MirqMath.h"

namespace {

// Relief reads the neighbouring texel, which wraps round at the picture's edges. The pass draws
// the picture texel for texel: level 0 only spares a software rasteriser the mip level.
constexpr mirq::gfx::SamplerDesc kPictureSampler{.filter = mirq::gfx::TextureFilter::Linear,
                                                 .address = mirq::gfx::TextureAddress::Wrap,
                                                 .levelZeroOnly = true};

}  // namespace

CGreyShadeShapeFxCore::CGreyShadeShapeFxCore() : CBaseFxCore(FX_GREY_SHADE) { progress_.SetClamp(0.0f, 100.0f); }

std::unique_ptr<CBaseFxCore> CGreyShadeShapeFxCore::Clone() const {
  return std::make_unique<CGreyShadeShapeFxCore>(*this);
}

const char* CGreyShadeShapeFxCore::GetFragmentName() const {
  if (mode == kGreyMode) return "GreyShadeRender";
  if (mode == kReliefMode) return "ReliefRender";
  return nullptr;
}

float CGreyShadeShapeFxCore::AmountAt(float progress) const {
  return progressControl != 0 ? mirq::TrackAt(progress_, progress) : progress;
}

long CGreyShadeShapeFxCore::SetFilterParam(mirq::gfx::Effect& effect, const mirq::gfx::Texture& input,
                                           float progress) {
  effect.SetTexture("g_Texture", &input, kPictureSampler);
  // Only the relief reads the size; the grey technique has no such uniform.
  const D3DXVECTOR2 size(static_cast<float>(input.width()), static_cast<float>(input.height()));
  effect.SetValue("tex_size", &size, sizeof size);
  return effect.SetFloat("mGreyShadeProgress", AmountAt(progress)) ? S_OK : E_FAIL;
}

long CGreyShadeShapeFxCore::SaveFx(mirq::BinaryWriter& out, int) const {
  return mirq::SaveProgressPayload(out, progressControl, progress_);
}

long CGreyShadeShapeFxCore::LoadFx(mirq::BinaryReader& in, const mirq::EmbeddedFileTable*) {
  return mirq::LoadProgressPayload(in, progressControl, progress_);
}
