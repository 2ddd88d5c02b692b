// CFontShapeFxCore: animates the shape of a font object's letters (CObjectInf::SetFontObject)
// by three tracks, Dev, Ext and Out. It links no fragment and writes no uniforms: at each
// refresh of its object's working copy it pushes the tracks' values into the text — on every
// refresh while any track is keyed, once more when the last one turns static, and otherwise
// only after a Set member changed a value (or right after it was made or read). When a track
// becomes keyed the object's font geometry is rebuilt first. A font object always has one; it
// cannot be removed.
#pragma once

#include <memory>

#include "fx/base_fx_core.h"

class CFontShapeFxInf;

class CFontShapeFxCore final : public CBaseFxCore {
 public:
  static constexpr const char* kFragment = "FontRenderVS0_XYFragment";  // never linked
  static constexpr float kLowestDev = -0.0049f, kHighestDev = 0.149f;
  static constexpr float kLowestOut = 0, kHighestOut = 100;

  CFontShapeFxCore();
  CFontShapeFxCore(const CFontShapeFxCore& other);
  ~CFontShapeFxCore() override;

  CBaseFxInf* GetFxInf() override;
  const char* GetFragmentName() const override { return kFragment; }
  long LoadFx(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table) override;
  long SaveFx(mirq::BinaryWriter& out, int embed) const override;
  // Drives the owner's text; the working copy it is given is left to the text's own rebuild.
  long UpdateVertices(mirq::ShapeFxOwner& owner, std::span<const mirq::ShapeFxPart> parts, float progress) override;
  std::unique_ptr<CBaseFxCore> Clone() const override;

  CFrameCore<float>& Dev() { return dev_; }
  CFrameCore<float>& Ext() { return ext_; }
  CFrameCore<float>& Out() { return out_; }
  // Set by the Set members: the next refresh pushes the values even with no track keyed.
  void MarkChanged() { changed_ = 1; }
  bool changed() const { return changed_ != 0; }

 private:
  bool AnyKeyed() const;

  CFrameCore<float> dev_{0.0f};
  CFrameCore<float> ext_{0.0f};
  CFrameCore<float> out_{0.0f};
  int32_t changed_ = 1;
  std::unique_ptr<CFontShapeFxInf> inf_;
};
