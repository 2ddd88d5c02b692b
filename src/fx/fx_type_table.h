// The effect-type table: one row per FX_TYPE. Only the kind decides anything at run time
// (which owner takes the effect, whether it links a fragment, which record tag it writes);
// the resource and the name describe the row.
#pragma once

#include <cstdint>

#include "mirq/MirqFxTypes.h"
#include "mirq/MirqTypes.h"

struct _FxTypeInfo {
  int32_t resource;  // the built-in shader file, 0 for none
  FX_KIND kind;
  char16_t name[MIRQ_MAX_PATH];
};

inline constexpr uint32_t kFxTypeCount = 9;
extern const _FxTypeInfo g_FxTypeTable[kFxTypeCount];

namespace mirq {

// The row of type, or null for a value that is no type.
const _FxTypeInfo* FxTypeRow(uint32_t type);
// Whether type has a row of that kind.
bool IsFxKind(uint32_t type, FX_KIND kind);

}  // namespace mirq
