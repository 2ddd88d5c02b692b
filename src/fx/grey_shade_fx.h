// CGreyShadeShapeFxCore: a filter that turns a media's picture grey (mode 0) or into a grey
// relief of its edges (mode 1), blended in by the progress (or the progress track). It has no
// interface the host is handed; the mode is chosen through the media and is not saved.
#pragma once

#include <memory>

#include "fx/base_fx_core.h"

class CGreyShadeShapeFxCore final : public CBaseFxCore {
 public:
  static constexpr int kGreyMode = 0;
  static constexpr int kReliefMode = 1;

  CGreyShadeShapeFxCore();
  CGreyShadeShapeFxCore(const CGreyShadeShapeFxCore& other) = default;

  long SetFilterParam(mirq::gfx::Effect& effect, const mirq::gfx::Texture& input, float progress) override;
  // "GreyShadeRender", "ReliefRender", or null for another mode.
  const char* GetFragmentName() const override;
  long LoadFx(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table) override;
  long SaveFx(mirq::BinaryWriter& out, int embed) const override;
  std::unique_ptr<CBaseFxCore> Clone() const override;

  // The blend amount: the progress, or the progress track at it.
  float AmountAt(float progress) const;

  CFrameCore<float>& Progress() { return progress_; }
  int32_t mode = kGreyMode;
  int32_t progressControl = 0;  // 0: the blend follows the effect; other: the progress track

 private:
  CFrameCore<float> progress_{0.0f};
};
