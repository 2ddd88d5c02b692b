// CPeelShapeFxCore: a sheet in one of the coordinate planes rolled up like paper. A straight
// line sweeps across the sheet with the progress; what lies beyond it is wrapped onto a
// cylinder along the line, either rolling on (a scroll) or turned over by half a turn and
// laid flat on its back (a page turn). Each plane has a fragment of its own: a new plane
// relinks the owner at its next draw, once.
#pragma once

#include <memory>

#include "fx/base_fx_core.h"
#include "mirq/MirqMath.h"

class CPeelShapeFxInf;

class CPeelShapeFxCore final : public CBaseFxCore {
 public:
  CPeelShapeFxCore();
  CPeelShapeFxCore(const CPeelShapeFxCore& other);
  ~CPeelShapeFxCore() override;

  // Relinks the owner first when the plane changed since the last draw.
  long SetShaderParam(mirq::ShapeFxOwner& owner, float progress) override;
  CBaseFxInf* GetFxInf() override;
  const char* GetFragmentName() const override;
  long LoadFx(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table) override;
  long SaveFx(mirq::BinaryWriter& out, int embed) const override;
  long UpdateVertices(mirq::ShapeFxOwner& owner, std::span<const mirq::ShapeFxPart> parts, float progress) override;
  std::unique_ptr<CBaseFxCore> Clone() const override;

  PLANE_TYPE plane() const { return plane_; }
  // A plane other than the current one asks for a relink.
  void SetPlane(PLANE_TYPE plane);
  bool relinkPending() const { return relink_ != 0; }

  CFrameCore<float>& Speed() { return speed_; }
  CFrameCore<float>& Radius() { return radius_; }
  CFrameCore<float>& Angle() { return angle_; }
  CFrameCore<float>& Progress() { return progress_; }

  PEEL_TYPE peelType = PEEL_ROLL;  // any value but PEEL_ROLL turns the page
  float startHeight = 4.0f;        // the line's place at progress 0, along the sheet's up axis
  int32_t progressControl = 0;     // 0: the line moves with the effect; other: progress track / 100

 private:
  // The line's progress: the effect's, or the progress track's in 0..1.
  float LineProgress(float progress) const;

  PLANE_TYPE plane_ = PLANE_XY;
  int32_t relink_ = 0;
  CFrameCore<float> speed_{-8.0f};
  CFrameCore<float> radius_{0.5f};
  CFrameCore<float> angle_{0.0f};
  CFrameCore<float> progress_{0.0f};
  std::unique_ptr<CPeelShapeFxInf> inf_;
};
