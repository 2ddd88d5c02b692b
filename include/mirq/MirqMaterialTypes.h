// What a material shows and how its faces are drawn: the enumerations hosts pass to
// CMaterialInf and CMediaInf and that material records store as 32-bit values.
#pragma once

#include <cstdint>

enum MATERIAL_TYPE : int32_t {
  MATERIAL_COLOR = 0,      // colours only, no texture
  MATERIAL_TEXTURE = 1,    // a picture (a new material's type)
  MATERIAL_VIDEO = 2,      // one of the ten live video channels
  MATERIAL_ANIMATION = 3,  // a folder of picture frames played over the progress
};

enum TEX_TYPE : int32_t {
  TEX_PICTURE = 0,
  TEX_VIDEO = 1,
  TEX_ANIMATION = 2,
};

enum RENDER_FACE : int32_t {
  RENDER_BOTH = 0,   // front faces, then back faces
  RENDER_BACK = 1,
  RENDER_FRONT = 2,  // the default
};
