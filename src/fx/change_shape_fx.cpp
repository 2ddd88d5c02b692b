#include "fx/change_shape_fx.h"

#include "fx/progress_payload.h"
#include "fx/track_at.h"
#include "gfx/program.h"

CChangeShapeFxCore::CChangeShapeFxCore() : CBaseFxCore(FX_CHANGE) { progress_.SetClamp(0.0f, 1.0f); }

std::unique_ptr<CBaseFxCore> CChangeShapeFxCore::Clone() const { return std::make_unique<CChangeShapeFxCore>(*this); }

float CChangeShapeFxCore::StrengthAt(float progress) const {
  return 1.0f - (progressControl != 0 ? mirq::TrackAt(progress_, progress) : progress);
}

long CChangeShapeFxCore::SetShaderParam(mirq::ShapeFxOwner& owner, float progress) {
  mirq::gfx::Program* program = owner.VertexProgram();
  return program && program->SetFloat("mChangeProgress", StrengthAt(progress)) ? S_OK : E_FAIL;
}

long CChangeShapeFxCore::SaveFx(mirq::BinaryWriter& out, int) const {
  return mirq::SaveProgressPayload(out, progressControl, progress_);
}

long CChangeShapeFxCore::LoadFx(mirq::BinaryReader& in, const mirq::EmbeddedFileTable*) {
  return mirq::LoadProgressPayload(in, progressControl, progress_);
}
