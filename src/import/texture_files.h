// The pictures of an imported model, placed in the library's picture folder.
#pragma once

#include "import/texture_sources.h"

namespace mirq {

// When the picture cannot be loaded from its place yet, "Could not find texture file" (caption
// "Mesh") is shown; then it is copied or written there unless a file of that name exists.
// False, after saying so, when its place is not in the library (the picture folder a link
// that leads out, say): nothing is written then.
bool PlaceTexture(const TextureSource& picture);

}  // namespace mirq
