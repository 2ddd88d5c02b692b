#include "fx/fx_type_table.h"

const _FxTypeInfo g_FxTypeTable[kFxTypeCount] = {
    {0, FX_KIND_NONE, u""},
    {129, FX_KIND_SHAPE, u"TestFX"},
    {130, FX_KIND_SHAPE, u"PeelFX"},
    {0, FX_KIND_FILTER, u"EdgeWipeFX"},
    {134, FX_KIND_SHAPE, u"SphereFX"},
    {0, FX_KIND_NONE, u"FontFX"},
    {136, FX_KIND_FILTER, u"GreyShadeFX"},
    {137, FX_KIND_SHAPE, u"ChangeShadeFX"},
    {143, FX_KIND_FILTER, u"GreyTransitFX"},
};
static_assert(FX_GREY_TRANSIT + 1 == kFxTypeCount, "one row per FX_TYPE");

namespace mirq {

const _FxTypeInfo* FxTypeRow(uint32_t type) { return type < kFxTypeCount ? &g_FxTypeTable[type] : nullptr; }

bool IsFxKind(uint32_t type, FX_KIND kind) {
  const _FxTypeInfo* row = FxTypeRow(type);
  return row && row->kind == kind;
}

}  // namespace mirq
