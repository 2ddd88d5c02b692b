// Whether a textured draw shows its picture magnified everywhere: no pixel spans more than one
// texel in any direction, so every pixel takes the magnification filter and anisotropic
// filtering has nothing to add. The answer errs towards false.
//
// Per triangle, in view space with the eye at the origin and f the focal length in pixels: a
// step of one pixel along x moves the point seen on the triangle's plane by
// (z / f) * (e_x - n_x P / h), n the plane's unit normal and h its distance from the eye. Its
// length is at most (z / f) * (1 + |n_x| r / h), r the distance to the point, and the texel
// coordinates move by at most the plane-to-texel map's largest stretch times that. z and r
// are largest at a corner of the triangle.
#pragma once

#include <span>

#include "mirq/MirqMath.h"
#include "scene/mesh_data.h"

namespace mirq {

struct TextureOnScreen {
  D3DXMATRIX worldView;
  D3DXMATRIX projection;
  D3DXMATRIX textureMatrix;  // (u, v, 0, 1) times it gives the coordinates sampled
  float targetWidth, targetHeight;
  float textureWidth, textureHeight;
};

// triangles is a triangle list drawn as stored: vertex programs that move vertices (skinning)
// are not accounted for. False for projections other than a centred perspective one.
bool ShowsTextureMagnified(std::span<const MeshVertex> triangles, const TextureOnScreen& view);

}  // namespace mirq
