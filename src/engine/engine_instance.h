// The engine instance as the engine's own code sees it: the language for default names and
// the viewport size for projections come from the static instance that getMirq() returns.
#pragma once

#include "mirq/MirqTypes.h"

class CMirqCore;

namespace mirq {

CMirqCore& EngineCore();
MIRQ_LANGUAGE_TYPE EngineLanguage();

}  // namespace mirq
