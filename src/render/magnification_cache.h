// The answers of ShowsTextureMagnified, kept per drawn part and given again while nothing they
// depend on changed: the vertices (by address and count, as stored vertices never change in
// place), the matrices and the sizes. A moving camera asks again every frame; a still one
// walks no triangles after the first.
#pragma once

#include <span>
#include <unordered_map>

#include "render/texture_footprint.h"

namespace mirq {

class MagnificationCache {
 public:
  // owner names the part (its material): one entry each, replaced when the inputs change.
  bool ShowsMagnified(const void* owner, std::span<const MeshVertex> triangles, const TextureOnScreen& view);

 private:
  struct Entry {
    const MeshVertex* vertices;
    size_t count;
    TextureOnScreen view;
    bool magnified;
  };
  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace mirq
