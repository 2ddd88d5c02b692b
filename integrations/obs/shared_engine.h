// The one engine of the process (getMirq() is process-wide), on its own thread, with the effects
// the module opened in it. Made when the first transition needs it, released when the module
// unloads.
#pragma once

#include "effect_shelf.h"
#include "engine_thread.h"

namespace mirq_obs {

struct SharedEngine {
  EngineThread thread;
  EffectShelf shelf;  // touched on the engine's thread only
};

SharedEngine& TheEngine();
void ReleaseTheEngine();

}  // namespace mirq_obs
