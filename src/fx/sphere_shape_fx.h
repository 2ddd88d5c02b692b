// CSphereShapeFxCore: an object lying roughly in its XY plane morphed onto a ball of radius
// 3 about its origin. Inside the disc of radius 3 vertices are pushed onto the ball (onto the
// half their normal faces), outside it they are pulled in to the rim and flattened; the
// progress track blends from the own shape (0) to the ball (1). While attached, that track
// is the owner's progress track.
#pragma once

#include <memory>

#include "fx/base_fx_core.h"
#include "mirq/MirqMath.h"

class CSphereShapeFxInf;

class CSphereShapeFxCore final : public CBaseFxCore {
 public:
  static constexpr const char* kFragment = "SphereRenderVSFragment";

  CSphereShapeFxCore();
  CSphereShapeFxCore(const CSphereShapeFxCore& other);
  ~CSphereShapeFxCore() override;

  long SetShaderParam(mirq::ShapeFxOwner& owner, float progress) override;
  CBaseFxInf* GetFxInf() override;
  const char* GetFragmentName() const override { return kFragment; }
  long LoadFx(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table) override;
  long SaveFx(mirq::BinaryWriter& out, int embed) const override;
  // Positions and normals, exactly as the fragment moves them.
  long UpdateVertices(mirq::ShapeFxOwner& owner, std::span<const mirq::ShapeFxPart> parts, float progress) override;
  std::unique_ptr<CBaseFxCore> Clone() const override;
  CFrameCore<float>* OwnerProgressTrack() override { return &progress_; }

  // One vertex at morph amount m: position and normal rewritten in place.
  static void MorphVertex(D3DXVECTOR3& position, D3DXVECTOR3& normal, float m);

  CFrameCore<float>& Progress() { return progress_; }
  int32_t progressControl = 1;  // kept, copied and saved; the morph always follows the track

 private:
  CFrameCore<float> progress_{0.0f};
  std::unique_ptr<CSphereShapeFxInf> inf_;
};
