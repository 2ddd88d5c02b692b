// CChangeShapeFxCore: an object pressed flat onto a 32 x 24 screen at z = 0 and let go again.
// At full strength every vertex lies at z = 0, the texture's border on the rectangle's border
// and every normal faces -z; at 0 the object has its own shape. It has no interface: its
// progress track is the owner's progress track, keyed through the owner. The working copy
// keeps the object's own shape, so bounds and picking ignore the change.
#pragma once

#include <memory>

#include "fx/base_fx_core.h"

class CChangeShapeFxCore final : public CBaseFxCore {
 public:
  static constexpr const char* kFragment = "ChangeRenderVSFragment";

  CChangeShapeFxCore();
  CChangeShapeFxCore(const CChangeShapeFxCore& other) = default;

  long SetShaderParam(mirq::ShapeFxOwner& owner, float progress) override;
  const char* GetFragmentName() const override { return kFragment; }
  long LoadFx(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table) override;
  long SaveFx(mirq::BinaryWriter& out, int embed) const override;
  std::unique_ptr<CBaseFxCore> Clone() const override;
  CFrameCore<float>* OwnerProgressTrack() override { return &progress_; }

  // The strength the fragment is given: 1 - the progress track (or the effect's progress).
  float StrengthAt(float progress) const;

  CFrameCore<float>& Progress() { return progress_; }
  int32_t progressControl = 1;  // 0: the change runs with the effect; other: with the track

 private:
  CFrameCore<float> progress_{0.0f};
};
