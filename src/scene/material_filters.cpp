// The filters of a material's media: attaching, removing, copying, and their records inside
// the material record.
#include <algorithm>

#include "fx/fx_record.h"
#include "fx/fx_type_table.h"
#include "fx/grey_shade_fx.h"
#include "fx/shape_fx_factory.h"
#include "scene/material_core.h"

namespace {

bool IsFilterType(uint32_t type) { return type != FX_NONE && mirq::IsFxKind(type, FX_KIND_FILTER); }

}  // namespace

long CMaterialCore::AddFilterFx(uint32_t type) {
  if (!IsFilterType(type)) return E_FAIL;
  if (std::any_of(filters_.begin(), filters_.end(), [&](const auto& fx) { return fx->type() == type; })) return E_FAIL;
  if (std::unique_ptr<CBaseFxCore> fx = mirq::CreateFilterFx(type)) filters_.push_back(std::move(fx));
  return S_OK;
}

long CMaterialCore::DeleteFilterFx(uint32_t type) {
  if (!IsFilterType(type)) return E_FAIL;
  auto found = std::find_if(filters_.begin(), filters_.end(), [&](const auto& fx) { return fx->type() == type; });
  if (found == filters_.end()) return E_FAIL;
  filters_.erase(found);
  return S_OK;
}

long CMaterialCore::SetGreyShadeMode(int mode) {
  if (mode != CGreyShadeShapeFxCore::kGreyMode && mode != CGreyShadeShapeFxCore::kReliefMode) return E_FAIL;
  for (const auto& fx : filters_) {
    if (fx->type() != FX_GREY_SHADE) continue;
    static_cast<CGreyShadeShapeFxCore&>(*fx).mode = mode;
    return S_OK;
  }
  return E_FAIL;
}

int CMaterialCore::GreyShadeMode() const {
  for (const auto& fx : filters_)
    if (fx->type() == FX_GREY_SHADE) return static_cast<const CGreyShadeShapeFxCore&>(*fx).mode;
  return CGreyShadeShapeFxCore::kGreyMode;
}

void CMaterialCore::CopyFiltersFrom(const CMaterialCore& source) {
  filters_.clear();
  for (const auto& fx : source.filters_) filters_.push_back(fx->Clone());
}

bool CMaterialCore::ReadFilterRecord(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table, int known,
                                     bool& counted) {
  counted = false;
  const int64_t start = in.tell();
  mirq::FxRecordHead head;
  if (!mirq::ReadFxRecordHead(in, head)) return false;
  std::unique_ptr<CBaseFxCore> fx = IsFilterType(head.type) ? mirq::CreateFilterFx(head.type) : nullptr;
  if (!fx) {
    // A filter this engine has no class for: written back as it came.
    return in.seek(start) && keptRecords_.Keep(in, mirq::kFilterFxRecordTag, known);
  }
  if (std::any_of(filters_.begin(), filters_.end(), [&](const auto& f) { return f->type() == head.type; }))
    return in.seek(head.end);
  // Read before it is attached: a record that fails leaves the media as it was.
  if (!mirq::ReadFxPayload(*fx, in, table, head)) return false;
  filters_.push_back(std::move(fx));
  counted = true;
  return true;
}
