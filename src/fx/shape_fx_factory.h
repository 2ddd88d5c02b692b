// The shape effects an object can be given by type.
#pragma once

#include <memory>

#include "fx/base_fx_core.h"

namespace mirq {

// A new effect with its defaults for the types that have a shape-effect class; null for
// every other value.
std::unique_ptr<CBaseFxCore> CreateShapeFx(uint32_t type);

}  // namespace mirq
