// The shape effects of an object: attaching, removing, their values before each draw, their
// records, and their deformation of the working copy.
#include <algorithm>

#include "fx/fx_record.h"
#include "fx/fx_type_table.h"
#include "fx/shape_fx_factory.h"
#include "scene/object_core.h"

static_assert(sizeof(MeshVertex) == mirq::ShapeFxPart::kFloatsPerVertex * sizeof(float));

namespace {

// Effects of these types can be attached to an object; the font effect comes with text.
bool ObjectTakes(uint32_t type) { return mirq::FxTypeRow(type) && !mirq::IsFxKind(type, FX_KIND_FILTER); }

}  // namespace

void CObjectCore::AttachShapeFx(std::unique_ptr<CBaseFxCore> fx) {
  if (fx) {
    if (CFrameCore<float>* track = fx->OwnerProgressTrack()) progressTrack_ = track;
    shapeFx_.push_back(std::move(fx));
  }
  workingFrame_ = kWorkingStale;
  RelinkShaders();
  if (skinned_) progressTrack_ = &animation_;
}

long CObjectCore::AddShapeFx(uint32_t type) {
  if (isNull()) return S_OK;
  if (!ObjectTakes(type)) return E_FAIL;
  if (std::any_of(shapeFx_.begin(), shapeFx_.end(), [&](const auto& fx) { return fx->type() == type; })) return E_FAIL;
  AttachShapeFx(mirq::CreateShapeFx(type));
  return S_OK;
}

long CObjectCore::DeleteShapeFx(uint32_t type) {
  if (isNull()) return S_OK;
  if (type == FX_NONE || !mirq::IsFxKind(type, FX_KIND_SHAPE)) return E_FAIL;
  auto found = std::find_if(shapeFx_.begin(), shapeFx_.end(), [&](const auto& fx) { return fx->type() == type; });
  if (found == shapeFx_.end()) return E_FAIL;
  if (progressTrack_ && progressTrack_ == (*found)->OwnerProgressTrack())
    progressTrack_ = skinned_ ? &animation_ : nullptr;
  shapeFx_.erase(found);
  if (!Deformed() && !skinned_) working_.clear();
  workingFrame_ = kWorkingStale;
  RelinkShaders();
  return S_OK;
}

void CObjectCore::SetShapeFxParams(float progress) {
  const mirq::gfx::Program* before = program_;
  for (const auto& fx : shapeFx_) fx->SetShaderParam(*this, progress);
  // An effect that relinked the object left the values of those before it in the old
  // program; once more into the new one (no effect asks twice).
  if (program_ != before)
    for (const auto& fx : shapeFx_) fx->SetShaderParam(*this, progress);
}

bool CObjectCore::ReadShapeFxRecord(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table) {
  mirq::FxRecordHead head;
  if (!mirq::ReadFxRecordHead(in, head)) return false;
  const bool present =
      std::any_of(shapeFx_.begin(), shapeFx_.end(), [&](const auto& fx) { return fx->type() == head.type; });
  std::unique_ptr<CBaseFxCore> fx;
  if (!isNull() && ObjectTakes(head.type) && !present) fx = mirq::CreateShapeFx(head.type);
  if (!fx) {
    if (head.type == FX_NONE && !isNull()) RelinkShaders();
    return in.seek(head.end);
  }
  // Read before it is attached: a record that fails leaves the object as it was.
  if (!mirq::ReadFxPayload(*fx, in, table, head)) return false;
  AttachShapeFx(std::move(fx));
  return true;
}

// Skinned objects move by their bones alone.
void CObjectCore::ApplyShapeFx(float progress) {
  if (shapeFx_.empty() || skinned_) return;
  for (const auto& fx : shapeFx_) {
    // Gathered for each effect: the font effect may have rebuilt or reshaped the copy.
    fxParts_.clear();
    for (MeshPart& part : working_)
      fxParts_.push_back({reinterpret_cast<float*>(part.plain.data()), part.plain.size()});
    fx->UpdateVertices(*this, fxParts_, progress);
  }
}
