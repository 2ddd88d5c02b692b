// CBaseFxCore: the base of every effect that the host attaches to an object (shape effects)
// or to a media (filters). The owner keeps its effects in order of attachment, at most one
// per FX_TYPE, destroys them with itself, and calls the operations below: each effect
// overrides what it takes part in, the rest do nothing.
#pragma once

#include <memory>
#include <span>

#include "anim/frame_core.h"
#include "io/binary_file.h"
#include "io/embedded_files.h"
#include "fx/shape_fx_owner.h"
#include "mirq/MirqFxTypes.h"

class CBaseFxInf;

namespace mirq::gfx {
class Effect;
class Texture;
}  // namespace mirq::gfx

class CBaseFxCore {
 public:
  explicit CBaseFxCore(FX_TYPE type) : type_(type) {}
  virtual ~CBaseFxCore() = default;
  CBaseFxCore& operator=(const CBaseFxCore&) = delete;

  FX_TYPE type() const { return type_; }

  // Before every draw of the owner: evaluates the tracks at progress (0..1) and writes the
  // fragment's uniforms into the owner's program. E_FAIL when a write fails; the draw goes on.
  virtual long SetShaderParam(mirq::ShapeFxOwner&, float /*progress*/) { return 0; }
  // The host's handle; null for an effect that has none.
  virtual CBaseFxInf* GetFxInf() { return nullptr; }
  // The vertex fragment the owner links, or null.
  virtual const char* GetFragmentName() const { return nullptr; }
  // The payload of the effect's record; an effect file's reader passes its embedded table.
  virtual long LoadFx(mirq::BinaryReader&, const mirq::EmbeddedFileTable*) { return 0; }
  virtual long SaveFx(mirq::BinaryWriter&, int /*embed*/) const { return 0; }
  // Moves the owner's working copy of its vertices as the fragment moves the drawn ones, for
  // bounds and picking.
  virtual long UpdateVertices(mirq::ShapeFxOwner&, std::span<const mirq::ShapeFxPart>, float /*progress*/) {
    return 0;
  }

  // Filters, before their pass in the owner's filter chain: the technique (GetFragmentName)
  // and the values of the shared effect of the type's shader file at progress, with input
  // bound as the picture the pass reads. E_FAIL when a write fails; the pass still runs.
  virtual long SetFilterParam(mirq::gfx::Effect&, const mirq::gfx::Texture& /*input*/, float /*progress*/) {
    return 0;
  }
  // Filters that would leave the picture as it is, for want of what they draw with; the
  // chain then skips their pass.
  virtual bool PassesThrough() const { return false; }
  // While an effect file that embeds its media is written: adds the files this effect's
  // record names to the list and keeps their positions for SaveFx.
  virtual long CollectTexture(mirq::EmbedList&) { return 0; }

  // What a copied owner attaches: every setting and track, and an interface of its own.
  virtual std::unique_ptr<CBaseFxCore> Clone() const = 0;
  // The track that is the owner's progress track while this effect is attached; null for
  // effects whose progress the owner does not key.
  virtual CFrameCore<float>* OwnerProgressTrack() { return nullptr; }

 protected:
  CBaseFxCore(const CBaseFxCore&) = default;

 private:
  FX_TYPE type_;
};
