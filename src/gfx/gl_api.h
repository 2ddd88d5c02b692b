// The one place the layer includes GL. Only src/gfx/*.cpp may include this header.
#pragma once

#include <epoxy/gl.h>
