// The pictures of an imported model, placed in the library's picture folder.
#pragma once

#include <optional>
#include <string>

#include "import/texture_sources.h"

namespace mirq {

// Places the picture in the library's picture folder and gives its library path there. A
// picture is never replaced: the same bytes under its name are taken as they are, other bytes
// keep theirs and this one gets the next free numbered name (sea(1).png). A picture found
// nowhere is the library's own of that name, and "Could not find texture file NAME" (caption
// "Mesh") is shown when there is none. Nothing, after saying so, when the picture folder is not
// in the library (a link that leads out, say): nothing is written then.
std::optional<std::wstring> PlaceTexture(const TextureSource& picture);

}  // namespace mirq
