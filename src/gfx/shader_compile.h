// Compiling and linking GLSL. A failure goes to the user-message sink with the info log and
// the source as it was composed, with line numbers, and gives an empty object. Internal.
#pragma once

#include <string_view>

#include "gfx/gl_object.h"

namespace mirq::gfx {

GlObject CompileAndLink(std::string_view vertexSource, std::string_view pixelSource, std::string_view label);

}  // namespace mirq::gfx
