// Whether the engine's GL context exists. Scene objects make buffers and textures only then;
// without it they fail as a device that cannot create them would.
#pragma once

#include "gfx/live_objects.h"

namespace mirq {

inline bool GlContextExists() { return gfx::LiveGlObjects(gfx::GlObjectKind::Context) > 0; }

}  // namespace mirq
