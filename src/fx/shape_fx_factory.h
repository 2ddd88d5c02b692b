// The shape effects an object and the filters a media can be given, by type.
#pragma once

#include <memory>

#include "fx/base_fx_core.h"

namespace mirq {

// A new effect with its defaults for the types that have a shape-effect class; null for
// every other value.
std::unique_ptr<CBaseFxCore> CreateShapeFx(uint32_t type);
// The same for the filters a media can be given.
std::unique_ptr<CBaseFxCore> CreateFilterFx(uint32_t type);

}  // namespace mirq
