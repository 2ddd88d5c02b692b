#include "fx/font_shape_fx.h"

#include "fx/track_at.h"
#include "mirq/CFontShapeFxInf.h"

CFontShapeFxCore::CFontShapeFxCore() : CBaseFxCore(FX_FONT), inf_(std::make_unique<CFontShapeFxInf>(this)) {
  dev_.SetClamp(kLowestDev, kHighestDev);
  out_.SetClamp(kLowestOut, kHighestOut);
}

CFontShapeFxCore::CFontShapeFxCore(const CFontShapeFxCore& other)
    : CBaseFxCore(other),
      dev_(other.dev_),
      ext_(other.ext_),
      out_(other.out_),
      changed_(other.changed_),
      inf_(std::make_unique<CFontShapeFxInf>(this)) {}

CFontShapeFxCore::~CFontShapeFxCore() = default;

CBaseFxInf* CFontShapeFxCore::GetFxInf() { return inf_.get(); }

std::unique_ptr<CBaseFxCore> CFontShapeFxCore::Clone() const { return std::make_unique<CFontShapeFxCore>(*this); }

bool CFontShapeFxCore::AnyKeyed() const {
  return dev_.State() == PATH_FRAME || ext_.State() == PATH_FRAME || out_.State() == PATH_FRAME;
}

long CFontShapeFxCore::UpdateVertices(mirq::ShapeFxOwner& owner, std::span<const mirq::ShapeFxPart>, float progress) {
  const float dev = mirq::TrackAt(dev_, progress);
  const float ext = mirq::TrackAt(ext_, progress);
  const float out = mirq::TrackAt(out_, progress);
  // What SetFontObject answers does not matter: an owner without text refuses it.
  if (owner.FontAnimated()) {
    if (!AnyKeyed()) owner.SetFontAnimated(false);
    owner.SetFontObject(ext, dev, out);
  } else {
    if (AnyKeyed()) {
      owner.SetFontAnimated(true);
      if (owner.HasText()) owner.BuildFontGeometry();
    }
    if (changed_) owner.SetFontObject(ext, dev, out);
  }
  changed_ = 0;
  return S_OK;
}

long CFontShapeFxCore::SaveFx(mirq::BinaryWriter& out, int) const {
  if (dev_.SaveTrack(out) != S_OK || ext_.SaveTrack(out) != S_OK) return E_FAIL;
  return out_.SaveTrack(out) == S_OK && out.ok() ? S_OK : E_FAIL;
}

long CFontShapeFxCore::LoadFx(mirq::BinaryReader& in, const mirq::EmbeddedFileTable*) {
  if (dev_.LoadTrack(in) != S_OK || ext_.LoadTrack(in) != S_OK) return E_FAIL;
  return out_.LoadTrack(in);
}
