// CRippleShapeFxCore: rings of waves across an object lying in its XY plane. Each vertex is
// lifted along z by a sine of its scaled distance from the centre; the phase runs with the
// progress (one period over the effect, or as the progress track says).
#pragma once

#include <memory>

#include "fx/base_fx_core.h"
#include "mirq/MirqMath.h"

class CRippleShapeFxInf;

class CRippleShapeFxCore final : public CBaseFxCore {
 public:
  static constexpr const char* kFragment = "RippleRenderVS0_XYFragment";

  CRippleShapeFxCore();
  CRippleShapeFxCore(const CRippleShapeFxCore& other);
  ~CRippleShapeFxCore() override;

  long SetShaderParam(mirq::ShapeFxOwner& owner, float progress) override;
  CBaseFxInf* GetFxInf() override;
  const char* GetFragmentName() const override { return kFragment; }
  long LoadFx(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table) override;
  long SaveFx(mirq::BinaryWriter& out, int embed) const override;
  // Positions only: the working copy keeps its normals.
  long UpdateVertices(mirq::ShapeFxOwner& owner, std::span<const mirq::ShapeFxPart> parts, float progress) override;
  std::unique_ptr<CBaseFxCore> Clone() const override;

  // What the fragment is given at a progress.
  struct Wave {
    float phase = 0;  // radians
    float height = 0;
    D3DXVECTOR2 centre, frequency;
  };
  Wave WaveAt(float progress) const;

  CFrameCore<float>& Height() { return height_; }
  CFrameCore<D3DXVECTOR2>& Centre() { return centre_; }
  CFrameCore<D3DXVECTOR2>& Frequency() { return frequency_; }
  CFrameCore<float>& Progress() { return progress_; }

  // Kept, copied and saved; every ripple is drawn in the XY plane with the one fragment.
  PLANE_TYPE plane = PLANE_XY;
  uint32_t rippleType = 0;
  int32_t progressControl = 0;  // 0: the phase follows the effect; other: the progress track

 private:
  CFrameCore<float> height_{0.5f};
  CFrameCore<D3DXVECTOR2> centre_{D3DXVECTOR2(0, 0)};
  CFrameCore<D3DXVECTOR2> frequency_{D3DXVECTOR2(2, 2)};
  CFrameCore<float> progress_{0.0f};
  std::unique_ptr<CRippleShapeFxInf> inf_;
};
